#include "location/items/item_def_swipe.h"

namespace location {
namespace {

/// Makes a tap on the upper half of a wheel a swipe up, and one on the lower half a swipe down.
class WheelArrows : public Component {
 public:
  static void Describe(Type<WheelArrows>& type) {
    type.Needs<ItemDefSwipe>().AfterLoad(
        [](WheelArrows& self) { self.node->Get<GestureDetector>()->OnTapped.Add(&self, &WheelArrows::Turn); });
  }

 private:
  void Turn() {
    const bool isAbove = Input::PointerInWorld().y > node->Get<Collider>()->Bounds().Centre().y;
    node->Get<ItemDefSwipe>()->Swiped(isAbove ? SwipeDirection::up : SwipeDirection::down);
  }
};
REGISTER_COMPONENT(WheelArrows);

}  // namespace
}  // namespace location

#pragma once

#include "location/items/item_def_drag.h"
#include "location/items/item_def_swipe.h"

namespace story::school {

using namespace location;

/// A newspaper slid under a door, to catch what falls on the other side. It slides under with a swipe right and back
/// with a swipe left, and takes no swipe while it moves.
class KeysNewspaperControl : public Behaviour {
 public:
  static void Describe(Type<KeysNewspaperControl>& type);

  bool IsPaperUnderDoor() const { return isPaperUnderDoor; }

  Event<> PaperUnderDoor;
  Event<> PaperBehindDoor;
  Event<> OnKeyDroppedWrongDoor;

 private:
  /// How near the keys must be let go of the wrong door, in world units along each axis.
  static constexpr float kNearWrongDoor = 3;

  void OnFirstFrame() override;
  void OnSwiped(SwipeDirection dir);
  void MovePaper(Vec3 to, bool underDoor);
  void OnTouchedUp();

  Ref<ItemDefDrag> keysDrag;
  Ref<Node> keysWrongTarget;
  Ref<ItemDefSwipe> paperSwipeDoor;
  Vec3 underDoorPos{0};
  bool isPaperUnderDoor = false;
  bool isMoving = false;
};

}  // namespace story::school

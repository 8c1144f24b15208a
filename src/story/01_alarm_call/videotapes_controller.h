#pragma once

#include "location/items/item_def_swipe.h"

namespace story::alarm_call {

using namespace location;

/// The shelf of tapes, of which one at a time is pulled out. Dalvo's then gives way to its hidden-object double.
class VideotapesController : public Behaviour {
 public:
  static void Describe(Type<VideotapesController>& type);

 private:
  static constexpr size_t DALVO_VIDEOTAPE_INDEX = 1;
  static constexpr float DUR = 0.6f;

  void OnEnabled() override;
  void OnFirstFrame() override;
  void OnTapePulled(size_t pulled);
  void Reveal(bool isRevealed);

  std::vector<Ref<ItemDefSwipe>> videotapes;
  Ref<Node> ff_videotape;
  Tween pendingReveal;
};

}  // namespace story::alarm_call

#pragma once

#include "location/items/item_def_swipe.h"

namespace story::school {

using namespace location;

/// A picture whose lid is held by a row of locks. A tap turns one lock; the lid slides only while all are open, and
/// every lock is shut again whenever the picture comes back into view.
class PictureControl : public Behaviour {
 public:
  static void Describe(Type<PictureControl>& type);

  void OnLockClicked(int index);

  bool IsLockOpen(int index) const { return state.at(index); }

 private:
  void OnEnabled() override { StartRoutine(CloseLocks()); }
  Routine CloseLocks();
  void SetAngle(size_t index);
  Routine UpdateInteraction();

  Ref<ItemDefSwipe> lidSwipe;
  /// Degrees, one to a lock: open, and shut.
  std::vector<float> offAngles, onAngles;
  std::vector<Ref<Node>> locks;
  std::vector<bool> state;
};

}  // namespace story::school

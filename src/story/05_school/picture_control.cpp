/*
 * Keeps one flag per lock, true for open, and works out from the flags both the angle of each lock
 * and whether the lid may be swiped.
 */
#include "story/05_school/picture_control.h"

namespace story::school {

void PictureControl::Describe(Type<PictureControl>& type) {
  using Self = PictureControl;
  type.Required("lidSwipe", &Self::lidSwipe).Required("offAngles", &Self::offAngles);
  type.Required("onAngles", &Self::onAngles).Required("locks", &Self::locks);
  type.Handler("OnLockClicked", &Self::OnLockClicked);
  type.Check([](const Self& self) {
    Require(self.offAngles.size() == self.locks.size() && self.onAngles.size() == self.locks.size(),
            "each lock needs its open and its shut angle");
  });
}
REGISTER_COMPONENT(PictureControl);

Routine PictureControl::CloseLocks() {
  // UpdateInteraction below sets the lid's swipe, which has to be initialized by then.
  co_await Until([this] { return lidSwipe->IsInitialized; });
  state.assign(locks.size(), false);
  for (size_t index = 0; index < offAngles.size(); ++index) SetAngle(index);
  co_await UpdateInteraction();
}

void PictureControl::OnLockClicked(int index) {
  state.at(index) = !state.at(index);
  SetAngle(index);
  StartRoutine(UpdateInteraction());
}

void PictureControl::SetAngle(size_t index) {
  // Off is open and on is shut: a lock with offAngles 90 and onAngles 0 stands at 90 once its flag
  // is true.
  locks.at(index)->SetLocalAngle(state.at(index) ? offAngles.at(index) : onAngles.at(index));
}

Routine PictureControl::UpdateInteraction() {
  // With three locks, true, true, false holds the lid; opening the third frees it, and shutting
  // any one holds it again.
  lidSwipe->EnableInteraction(std::ranges::all_of(state, std::identity()));
  co_await Seconds(1);
}

}  // namespace story::school

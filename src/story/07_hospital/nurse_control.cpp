/*
 * Chooses the nurse's animation from three flags that the scene's events set and nothing here
 * clears. Each handler raises its own flag first, then picks the variant that fits what has
 * already happened.
 */
#include "story/07_hospital/nurse_control.h"

namespace story::hospital {

void NurseControl::Describe(Type<NurseControl>& type) {
  using Self = NurseControl;
  type.Required("_hatSwipedNoStethoscope", &Self::_hatSwipedNoStethoscope);
  type.Required("_hatCollected", &Self::_hatCollected);
  type.Required("_stethoscopeDraggedHatNotSwipe", &Self::_stethoscopeDraggedHatNotSwipe);
  type.Required("_stethoscopeDraggedHatSwipe", &Self::_stethoscopeDraggedHatSwipe);
  type.Required("_stethoscopeDraggedHatCollected", &Self::_stethoscopeDraggedHatCollected);
  type.Required("_nurseClick", &Self::_nurseClick);
  type.Handler("HatSwiped", &Self::HatSwiped).Handler("CrossCollected", &Self::CrossCollected);
  type.Handler("StethoscopeIsDragged", &Self::StethoscopeIsDragged);
  type.Bool("HatIsSwiped", &Self::_hatIsSwiped).Bool("CrossIsCollected", &Self::_crossCollected);
  type.Bool("StethoscopeIsBack", &Self::_stethoscopeIsDragged);
}
REGISTER_COMPONENT(NurseControl);

// Both orders of hat and stethoscope end alike: whichever comes second plays
// _stethoscopeDraggedHatSwipe.
void NurseControl::HatSwiped() {
  _hatIsSwiped = true;
  (_stethoscopeIsDragged ? _stethoscopeDraggedHatSwipe : _hatSwipedNoStethoscope)->PlayAnimation();
}

void NurseControl::CrossCollected() {
  _crossCollected = true;
  (_stethoscopeIsDragged ? _stethoscopeDraggedHatCollected : _hatCollected)->PlayAnimation();
}

void NurseControl::StethoscopeIsDragged() {
  _stethoscopeIsDragged = true;
  (_hatIsSwiped ? _stethoscopeDraggedHatSwipe : _stethoscopeDraggedHatNotSwipe)->PlayAnimation();
  // This follows the hat's animation on purpose of order: with the cross already collected, both
  // are started, and the collected one is asked for last.
  if (_crossCollected) _stethoscopeDraggedHatCollected->PlayAnimation();
  _nurseClick->EnableInteraction(false);
}

}  // namespace story::hospital

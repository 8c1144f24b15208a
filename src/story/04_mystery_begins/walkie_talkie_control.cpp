/*
 * Opens the box on a walkie-talkie, either at the end of the cutter's slide or at once for a state
 * already reached. Both ways end in ShowOpened, so the result is the same.
 */
#include "story/04_mystery_begins/walkie_talkie_control.h"

namespace story::mystery_begins {

void WalkieTalkieControl::Describe(Type<WalkieTalkieControl>& type) {
  using Self = WalkieTalkieControl;
  type.Required("boxOpenRight", &Self::boxOpenRight).Required("boxOpenLeft", &Self::boxOpenLeft);
  type.Required("boxClosed", &Self::boxClosed).Required("walkieTalkie", &Self::walkieTalkie);
  type.Required("cutterAnimTr", &Self::cutterAnimTr).Required("animFinalPos", &Self::animFinalPos);
  type.Field("cutterSoundInfo", &Self::cutterSoundInfo);
  type.Handler("OnCutterDrag", &Self::OnCutterDrag).Handler("SetOpenedState", &Self::SetOpenedState);
}
REGISTER_COMPONENT(WalkieTalkieControl);

void WalkieTalkieControl::OnCutterDrag() {
  cutterAnimTr->SetActive(true);
  SoundManager::PlaySound(cutterSoundInfo);
  // The box stays closed while the cutter moves, and opens when the slide completes.
  tween::LocalMove(cutterAnimTr, animFinalPos->LocalPosition(), 1)
      .Ease(Ease::OutSine)
      .OnComplete(this, &WalkieTalkieControl::ShowOpened);
}

void WalkieTalkieControl::SetOpenedState() {
  // Stops a slide still under way, so that the cutter does not go on moving behind the opened box.
  tween::Kill(cutterAnimTr);
  ShowOpened();
}

// Sets fixed states and toggles nothing, so running it twice leaves the same picture.
void WalkieTalkieControl::ShowOpened() {
  cutterAnimTr->SetActive(false);
  boxClosed->SetActive(false);
  boxOpenRight->SetActive(true);
  boxOpenLeft->SetActive(true);
  walkieTalkie->SetActive(true);
}

}  // namespace story::mystery_begins

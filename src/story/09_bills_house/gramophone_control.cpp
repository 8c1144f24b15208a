/*
 * Waits for two parts that may arrive in either order and starts the music on the second. Each
 * handler sets its own flag and then looks at the other's to choose between a waiting animation
 * and Play.
 */
#include "story/09_bills_house/gramophone_control.h"

namespace story::bills_house {

void GramophoneControl::Describe(Type<GramophoneControl>& type) {
  using Self = GramophoneControl;
  type.Required("_findable", &Self::_findable).Required("_noVinylWithHandle", &Self::_noVinylWithHandle);
  type.Required("_withVinylNoHandle", &Self::_withVinylNoHandle).Required("_notesAnim", &Self::_notesAnim);
  type.Field("_gramophoneSound", &Self::_gramophoneSound);
  type.Handler("HandleIsDragged", &Self::HandleIsDragged).Handler("VinylIsDragged", &Self::VinylIsDragged);
  type.Bool("IsPlaying", &Self::IsPlaying);
}
REGISTER_COMPONENT(GramophoneControl);

void GramophoneControl::HandleIsDragged() {
  // The exchange returns the old flag, so a repeated call ends here and cannot start the music
  // twice.
  if (std::exchange(_handleDragged, true)) return;
  if (!_vinylDragged) return _noVinylWithHandle->PlayAnimation();
  Play();
}

void GramophoneControl::VinylIsDragged() {
  if (std::exchange(_vinylDragged, true)) return;
  if (!_handleDragged) return _withVinylNoHandle->PlayAnimation();
  Play();
}

void GramophoneControl::Play() {
  _notesAnim->PlayAnimation();
  _findable->EnableInteraction(true);
  if (_gramophoneSound) _gramophoneSound->PlayClip();
}

void GramophoneControl::OnDisabled() {
  // IsPlaying of this class reads the two flags, not the sound, so it stays true after this stop.
  if (_gramophoneSound && _gramophoneSound->IsPlaying()) _gramophoneSound->StopClip();
}

}  // namespace story::bills_house

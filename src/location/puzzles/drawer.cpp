/*
 * Switches between an open look and an optional closed one, with an event and a sound when the
 * state really changes. OpenShelf, Restore and the first frame all end in Show, which writes the
 * new state back to openedAtStart, and EnableInteraction stores its flag in the same way. A call
 * that comes before OnFirstFrame is therefore what OnFirstFrame applies.
 */
#include "location/puzzles/drawer.h"

namespace location {

void Drawer::Describe(Type<Drawer>& type) {
  type.Required("openedState", &Drawer::openedState).Field("closedState", &Drawer::closedState);
  type.Field("openedAtStart", &Drawer::openedAtStart);
  type.Field("isInteractionEnabledAtStart", &Drawer::isInteractionEnabledAtStart);
  type.Field("openSound", &Drawer::openSound).Field("disableOpenAudioFX", &Drawer::disableOpenAudioFX);
  type.Field("closeSound", &Drawer::closeSound).Field("disableCloseAudioFX", &Drawer::disableCloseAudioFX);
  type.Field("OnClicked", &Drawer::OnClicked).Bool("isOpened", &Drawer::isOpened);
  type.Handler("OpenShelf", &Drawer::OpenShelf).Handler("Restore", &Drawer::Restore);
  type.Handler("EnableInteraction", &Drawer::EnableInteraction);
}
REGISTER_COMPONENT(Drawer);

void Drawer::OnFirstFrame() {
  isSoundPlayingAtStart = true;
  OpenShelf(openedAtStart);
  isSoundPlayingAtStart = false;
  EnableInteraction(isInteractionEnabledAtStart);
}

void Drawer::OpenShelf(bool open) {
  // If the scene leaves openedState active while openedAtStart is false, the first frame sends
  // OnClicked(false), without a sound. After an early Restore nothing differs, so nothing is sent.
  if (open != isOpened()) {
    OnClicked.Invoke(open);
    open ? PlayOpenShelfSound() : PlayCloseShelfSound();
  }
  Show(open);
}

void Drawer::Show(bool open) {
  openedAtStart = open;
  openedState->SetActive(open);
  if (closedState) closedState->SetActive(!open);
}

void Drawer::EnableInteraction(bool enable) {
  isInteractionEnabledAtStart = enable;
  // The hidden look is switched too, so it is already right when Show brings it up.
  for (const auto& look : {closedState, openedState}) {
    if (const auto collider = look ? look->Get<Collider>() : nullptr) collider->SetEnabled(enable);
  }
}

void Drawer::PlayOpenShelfSound() const {
  if (!disableOpenAudioFX) PlayShelfSound(openSound);
}

void Drawer::PlayCloseShelfSound() const {
  if (!disableCloseAudioFX) PlayShelfSound(closeSound);
}

void Drawer::PlayShelfSound(const AudioClip& clip) const {
  if (isSoundPlayingAtStart) return;
  if (!clip) return SoundManager::PlayDrawerCloseOpenSound();
  SoundManager::PlaySound(clip);
}

}  // namespace location

/*
 * Carries one piece of menu music from screen to screen. A screen that is disabled leaves its
 * handle with the relay, and one that is enabled in the same frame takes it over instead of
 * starting the music again.
 */
#include "game/menus/menu_screen.h"

namespace game {

REGISTER_COMPONENT(MenuMusicRelay);

void MenuMusicRelay::Leave(AudioHandle music) {
  // The relay holds a single handle, so one still waiting is stopped before it is replaced.
  TakeOver().Stop();
  // Without a running relay no end of frame would stop the music, so it is stopped here.
  if (IsRunning()) {
    left = music;
  } else {
    music.Stop();
  }
}

void MenuScreen::Describe(Type<MenuScreen>& type) {
  type.Inject(&MenuScreen::Construct).Field("bgSoundInfo", &MenuScreen::bgSoundInfo);
  type.AfterLoad([](MenuScreen& screen) {
    screen.relay = screen.node->GetInParents<MenuMusicRelay>();
    Require(bool(screen.relay), "A menu screen needs a MenuMusicRelay above it");
  });
}

void MenuScreen::OnEnabled() {
  bgAudio = relay->TakeOver();
  if (!bgAudio) bgAudio = SoundManager::PlayMusic(bgSoundInfo);
  _soundManager->OnMusicStateChanged.Add(this, &MenuScreen::OnMusicStateChanged);
}

void MenuScreen::OnDisabled() {
  const AudioHandle music = std::exchange(bgAudio, {});
  relay ? relay->Leave(music) : music.Stop();
  if (_soundManager) _soundManager->OnMusicStateChanged.Remove(this);
}

// A location stops every sound as it goes, which is just after the map has come back.
void MenuScreen::OnFrame() {
  if (bgSoundInfo.loop && bgAudio && !bgAudio.IsPlaying()) bgAudio = SoundManager::PlayMusic(bgSoundInfo);
}

void MenuScreen::OnMusicStateChanged(bool isOn) {
  if (!bgAudio) bgAudio = SoundManager::PlayMusic(bgSoundInfo);
  bgAudio.SetVolume(isOn ? bgSoundInfo.volume : 0);
}

}  // namespace game

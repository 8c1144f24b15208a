#pragma once

#include "core/sound/sound_manager.h"
#include "game/game_base.h"

namespace game {

/// Lets the music play on when one screen gives way to another. It stands above the screens.
class MenuMusicRelay : public Behaviour {
 public:
  static void Describe(Type<MenuMusicRelay>&) {}

  /// Stops it at the end of the frame, unless it is taken over by then.
  void Leave(AudioHandle music);
  /// Empty when none was left.
  AudioHandle TakeOver() { return std::exchange(left, {}); }

 private:
  void OnFrameEnd() override { TakeOver().Stop(); }
  void OnDisabled() override { TakeOver().Stop(); }

  AudioHandle left;
};

/// A screen between plays. The menu music plays while one is up.
class MenuScreen : public Behaviour {
 public:
  static void Describe(Type<MenuScreen>& type);
  void Construct(SoundManager& soundManager) { _soundManager = soundManager; }

  /// Empty while it is hidden, and until the music is first switched on.
  AudioHandle Music() const { return bgAudio; }

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void OnFrame() override;
  void OnMusicStateChanged(bool isOn);

  SoundInfo bgSoundInfo;
  Ref<MenuMusicRelay> relay;
  Ref<SoundManager> _soundManager;
  AudioHandle bgAudio;
};

}  // namespace game

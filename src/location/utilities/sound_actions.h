#pragma once

#include "location/location_base.h"

namespace location {

/// One sound that scenes and scripts can play, fade and stop: `SoundPlayActionUtility: creak`. Without a clip it does
/// nothing.
class SoundPlayActionUtility : public Component {
 public:
  static void Describe(Type<SoundPlayActionUtility>& type);

  void PlayClip(float delay = 0);
  void SetVolume(float value);
  bool IsPlaying() const;
  /// `OnSoundComplete` will not come.
  void StopClip();
  /// Only the volume goes: the sound runs on in silence, and `OnSoundComplete` still comes.
  void StopClipByFade(float fadeDuration);

  /// Raises `OnSoundComplete` after that long.
  void SoundCompleteHandler(float duration);
  void KillSoundCompleteHandlerTweew() { soundCompleteHandlerTween.Kill(); }
  void KillSoundFadeStopTweew() { soundFadeStopTween.Kill(); }

  AudioClip clip;
  float volume = 1;
  /// A loop plays on `clipSource`, which is the object's own unless given, and so ends when that is deactivated.
  bool isLooping = false;
  Ref<AudioSource> clipSource;
  /// One length of the clip after each `PlayClip`, heard or not.
  Event<> OnSoundComplete;

 private:
  AudioHandle clipAudio;
  Tween soundFadeStopTween;
  Tween soundCompleteHandlerTween;
};

/// The location's music for as long as its object is active; from `ClueActivated` on, the clue's music for good.
class ScreenBgMusicPlayer : public Component {
 public:
  static void Describe(Type<ScreenBgMusicPlayer>& type);
  void ClueActivated();

  SoundInfo _bgMusic;
  SoundInfo _clueSound;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  Routine PlayWhenReady();

  bool clueActivated = false;
};

}  // namespace location

#pragma once

#include <optional>

#include "core/sound/sound_info.h"
#include "engine/audio/audio_source.h"

namespace core {

/// The player's three sound switches, the location's music, and the way to play a sound so that the switches apply.
/// The static functions act on `shared`, and play nothing while there is none.
class SoundManager : public engine::Object {
 public:
  static constexpr const char* IS_SFX_ON_KEY = "is_sound_on_key";
  static constexpr const char* IS_MUSIC_ON_KEY = "is_music_on_key";
  static constexpr const char* IS_VOICE_OVER_KEY = "is_voice_over_key";

  static inline engine::Ref<SoundManager> shared;

  explicit SoundManager(GeneralSoundData soundData = GeneralSoundData::Load());

  // ---- The switches

  /// Asking is also what mutes or unmutes the location's music.
  bool IsMusicOn();
  bool IsSFXOn();
  bool IsVoiceOverOn();
  void SetMusicOn(bool isOn);
  void SetSFXOn(bool isOn);
  void SetVoiceOverOn(bool isOn);
  bool MusicIsInitialized() const { return isMusicEnable.has_value(); }

  engine::Event<bool> OnMusicStateChanged;
  engine::Event<bool> OnSoundStateChanged;

  // ---- The location's music

  /// Loops it from the start, whatever `info` says of loop and delay.
  void PlayLocationBgMusic(const SoundInfo& info);
  void StopLocationBgMusic();
  /// Lowers the music under a dialogue, and brings it back.
  static void ReduceLocationBgMusicVolume();
  static void ResetToOriginBgMusicVolume();
  /// Silences it while something in the scene plays a tune of its own, dialogue or not. New music starts unhushed.
  static void HushLocationBgMusic(bool hush);
  engine::Ref<engine::AudioSource> LocationMusicAudioSource() const { return bgLocationMusicAS; }

  // ---- On a source, in place of what it was playing

  void PlaySound(engine::Ref<engine::AudioSource> source, const engine::AudioClip& clip, bool isLooping, float delay);
  void PlayMusic(engine::Ref<engine::AudioSource> source, const engine::AudioClip& clip, bool isLooping, float delay);
  void PlayUISound(const engine::AudioClip& sound, bool loop = false, float delay = 0);

  // ---- On their own. The handle is empty when the switch is off or there is no clip.

  static engine::AudioHandle PlaySound(const SoundInfo& soundInfo);
  static engine::AudioHandle PlayMusic(const SoundInfo& soundInfo);
  static engine::AudioHandle PlaySound(const engine::AudioClip& clip, float volume = 1);
  static engine::AudioHandle PlaySound(const engine::AudioClip& clip, float delay, float volume);
  /// Leaves the sources playing, the location's music among them.
  static void StopAllSounds();

  static void PlayFindableCollectSound() { PlayGameSound(&GeneralSoundData::findableCollected); }
  static void PlayMapIconUnlockedSound() { PlayGameSound(&GeneralSoundData::mapIconUnlocked); }
  static void PlayDragPickedSound() { PlayGameSound(&GeneralSoundData::dragPicked); }
  static void PlayDragDroppedSound() { PlayGameSound(&GeneralSoundData::dragDropped); }
  static void PlayItemClickedSound() { PlayGameSound(&GeneralSoundData::itemClicked); }
  static void PlayItemSwipedSound() { PlayGameSound(&GeneralSoundData::swiped); }
  static void PlayWrongGestureSound() { PlayGameSound(&GeneralSoundData::wrongGesture); }
  static void PlayDrawerCloseOpenSound() { PlayGameSound(&GeneralSoundData::drawerCloseOpen); }
  static void PlayBackpackStartSound() { PlayGameSound(&GeneralSoundData::backpackFXStart); }
  static void PlayBackpackEndSound() { PlayGameSound(&GeneralSoundData::backpackFXEnd); }
  static void PlayCraftItemsSound() { PlayGameSound(&GeneralSoundData::craftingFXEnd); }

 private:
  static engine::AudioHandle PlayGameAudio(bool canPlay, const engine::AudioClip& clip, bool isLooped, float volume,
                                           float delay);
  static engine::AudioHandle PlayGameSound(const engine::AudioClip& clip, bool isLooped, float volume, float delay);
  static engine::AudioHandle PlayGameMusicSound(const engine::AudioClip& clip, bool isLooped, float volume,
                                                float delay);
  static void PlayGameSound(SoundInfo GeneralSoundData::* entry);
  static void ScaleLocationMusic(float factor);

  GeneralSoundData soundData;
  engine::Ref<engine::AudioSource> bgLocationMusicAS;
  engine::Ref<engine::AudioSource> uiSoundsAudioSource;
  /// Empty until first asked for or set.
  std::optional<bool> isMusicEnable, isSoundEnable, isVoiceOverEnable;
  float locBgOriginMusicVolume = 0;
  float locBgVolumeFactor = 1;
  bool isLocBgHushed = false;
};

}  // namespace core

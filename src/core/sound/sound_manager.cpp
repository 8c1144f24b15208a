/*
 * Keeps the player's sound switches and plays audio subject to them. Calls that take a source go
 * through PlayOn and replace what it was playing, while the static ones end in PlayGameAudio,
 * which starts a separate sound and returns its handle. The location's music has its own source,
 * whose volume follows from three stored values: the original volume, the dialogue factor and the
 * hush flag.
 */
#include "core/sound/sound_manager.h"

#include "engine/save/prefs.h"
#include "engine/scene/world.h"

namespace core {

using namespace engine;

namespace {

constexpr float kVolumeUnderDialogue = 0.2f;

bool ReadSwitch(std::optional<bool>& cached, const char* key) {
  // A key that was never saved counts as on, because the default is 1. The preferences are read
  // once, and after that only WriteSwitch changes the cached value.
  if (!cached) cached = Prefs::GetInt(key, 1) == 1;
  return *cached;
}

void WriteSwitch(std::optional<bool>& cached, const char* key, bool isOn) {
  cached = isOn;
  Prefs::SetInt(key, isOn ? 1 : 0);
}

void PlayOn(Ref<AudioSource> source, const AudioClip& clip, bool isLooping, float delay) {
  if (!source) return;
  source->Stop();
  source->clip = clip;
  source->SetLoop(isLooping);
  source->PlayDelayed(delay);
}

}  // namespace

SoundManager::SoundManager(GeneralSoundData soundData) : soundData(std::move(soundData)) {
  // The static functions now act on this manager, in place of any earlier one.
  shared = this;
  Audio::StopAll();
  const Ref<Node> sources = World::Create("SoundManagerAudioSources");
  bgLocationMusicAS = sources->Add<AudioSource>();
  uiSoundsAudioSource = sources->Add<AudioSource>();
  World::KeepAcrossScenes(sources);
}

bool SoundManager::IsMusicOn() {
  const bool isOn = ReadSwitch(isMusicEnable, IS_MUSIC_ON_KEY);
  if (bgLocationMusicAS) bgLocationMusicAS->SetMute(!isOn);
  return isOn;
}

bool SoundManager::IsSFXOn() { return ReadSwitch(isSoundEnable, IS_SFX_ON_KEY); }

bool SoundManager::IsVoiceOverOn() { return ReadSwitch(isVoiceOverEnable, IS_VOICE_OVER_KEY); }

void SoundManager::SetMusicOn(bool isOn) {
  WriteSwitch(isMusicEnable, IS_MUSIC_ON_KEY, isOn);
  // The source's mute is not touched here. It follows when IsMusicOn is next asked, which a
  // handler of this event can do.
  OnMusicStateChanged.Invoke(isOn);
}

void SoundManager::SetSFXOn(bool isOn) {
  WriteSwitch(isSoundEnable, IS_SFX_ON_KEY, isOn);
  OnSoundStateChanged.Invoke(isOn);
}

void SoundManager::SetVoiceOverOn(bool isOn) { WriteSwitch(isVoiceOverEnable, IS_VOICE_OVER_KEY, isOn); }

void SoundManager::PlayLocationBgMusic(const SoundInfo& info) {
  // With music off nothing is remembered, so switching it on later does not start this piece; the
  // call has to be made again.
  if (!bgLocationMusicAS || !IsMusicOn()) return;
  locBgOriginMusicVolume = info.volume;
  locBgVolumeFactor = 1;
  isLocBgHushed = false;
  bgLocationMusicAS->SetVolume(info.volume);
  PlayOn(bgLocationMusicAS, info.clip, true, 0);
}

void SoundManager::StopLocationBgMusic() {
  // With the original volume at 0, a dialogue or hush that ends later cannot raise the source's
  // volume.
  locBgOriginMusicVolume = 0;
  if (bgLocationMusicAS) bgLocationMusicAS->Stop();
}

void SoundManager::ReduceLocationBgMusicVolume() { ScaleLocationMusic(kVolumeUnderDialogue); }

void SoundManager::ResetToOriginBgMusicVolume() { ScaleLocationMusic(1); }

void SoundManager::HushLocationBgMusic(bool hush) {
  if (!shared) return;
  shared->isLocBgHushed = hush;
  // Applies the current factor again, so a hush that ends during a dialogue returns to the lowered
  // volume, not the full one.
  ScaleLocationMusic(shared->locBgVolumeFactor);
}

void SoundManager::ScaleLocationMusic(float factor) {
  if (!shared || !shared->bgLocationMusicAS) return;
  shared->locBgVolumeFactor = factor;
  // An original volume of 0.5 becomes 0.1 under a dialogue and 0 while hushed. The factor is
  // stored even during a hush, so the right volume returns afterwards.
  shared->bgLocationMusicAS->SetVolume(shared->isLocBgHushed ? 0 : shared->locBgOriginMusicVolume * factor);
}

void SoundManager::PlaySound(Ref<AudioSource> source, const AudioClip& clip, bool isLooping, float delay) {
  if (IsSFXOn()) PlayOn(source, clip, isLooping, delay);
}

void SoundManager::PlayMusic(Ref<AudioSource> source, const AudioClip& clip, bool isLooping, float delay) {
  if (IsMusicOn()) PlayOn(source, clip, isLooping, delay);
}

void SoundManager::PlayUISound(const AudioClip& sound, bool loop, float delay) {
  PlaySound(uiSoundsAudioSource, sound, loop, delay);
}

AudioHandle SoundManager::PlaySound(const SoundInfo& soundInfo) {
  return PlayGameSound(soundInfo.clip, soundInfo.loop, soundInfo.volume, soundInfo.delay);
}

AudioHandle SoundManager::PlayMusic(const SoundInfo& soundInfo) {
  return PlayGameMusicSound(soundInfo.clip, soundInfo.loop, soundInfo.volume, soundInfo.delay);
}

// The 0 is the delay, which comes before the volume in the overload with three arguments.
AudioHandle SoundManager::PlaySound(const AudioClip& clip, float volume) { return PlaySound(clip, 0, volume); }

AudioHandle SoundManager::PlaySound(const AudioClip& clip, float delay, float volume) {
  return PlayGameSound(clip, false, volume, delay);
}

void SoundManager::StopAllSounds() { Audio::StopAll(); }

AudioHandle SoundManager::PlayGameAudio(bool canPlay, const AudioClip& clip, bool isLooped, float volume, float delay) {
  return canPlay ? Audio::Play(clip, {.volume = volume, .loop = isLooped, .delay = delay}) : AudioHandle();
}

AudioHandle SoundManager::PlayGameSound(const AudioClip& clip, bool isLooped, float volume, float delay) {
  // The manager is tested first, since without one there is no switch to ask.
  return PlayGameAudio(shared && shared->IsSFXOn() && clip, clip, isLooped, volume, delay);
}

AudioHandle SoundManager::PlayGameMusicSound(const AudioClip& clip, bool isLooped, float volume, float delay) {
  return PlayGameAudio(shared && shared->IsMusicOn() && clip, clip, isLooped, volume, delay);
}

void SoundManager::PlayGameSound(SoundInfo GeneralSoundData::* entry) {
  if (!shared) return;
  const SoundInfo& info = shared->soundData.*entry;
  // Only the clip and volume are passed on, so the entry's loop and delay have no effect here.
  PlaySound(info.clip, info.volume);
}

}  // namespace core

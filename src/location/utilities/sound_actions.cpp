/*
 * Plays single sounds and the location's music. A sound takes one of two routes, a handle from
 * SoundManager for a one-shot or an AudioSource for a loop, while a separate timer raises
 * OnSoundComplete. The music player waits until the manager is ready, then starts the music; it
 * stops it when its object is disabled, unless a clue has taken over.
 */
#include "location/utilities/sound_actions.h"

namespace location {

void SoundPlayActionUtility::Describe(Type<SoundPlayActionUtility>& type) {
  using Self = SoundPlayActionUtility;
  type.Needs<AudioSource>().Shorthand("clip");
  type.Field("clip", &Self::clip).Field("volume", &Self::volume).Field("isLooping", &Self::isLooping);
  type.Field("clipSource", &Self::clipSource).Field("OnSoundComplete", &Self::OnSoundComplete);
  // Registered with and without an argument, because a pointer to a method does not carry its
  // default delay.
  type.Handler("PlayClip", [](Self& self) { self.PlayClip(); }).Handler("PlayClip", &Self::PlayClip);
  type.Handler("SetVolume", &Self::SetVolume).Handler("StopClip", &Self::StopClip);
  type.Handler("StopClipByFade", &Self::StopClipByFade).Bool("IsPlaying", &Self::IsPlaying);
  type.AfterLoad([](Self& self) {
    if (self.isLooping && !self.clipSource) self.clipSource = self.node->Get<AudioSource>();
  });
}
REGISTER_COMPONENT(SoundPlayActionUtility);

void SoundPlayActionUtility::PlayClip(float delay) {
  if (!clip) return;
  if (!isLooping) {
    clipAudio = SoundManager::PlaySound(clip, delay, volume);
  } else if (clipSource && SoundManager::shared) {
    KillSoundFadeStopTweew();  // Or the rest of a fade would silence the new sound.
    clipSource->SetVolume(volume);
    SoundManager::shared->PlaySound(clipSource, clip, isLooping, delay);
  }
  // A clip of 3 seconds with a delay of 0.5 reports after 3.5. A loop reports once for each call,
  // after its first round.
  SoundCompleteHandler(clip.Length() + delay);
}

// Changes what is playing and not `volume`, with which the next PlayClip starts again.
void SoundPlayActionUtility::SetVolume(float value) {
  if (!clip) return;
  if (!isLooping) return clipAudio.SetVolume(value);
  if (clipSource) clipSource->SetVolume(value);
}

bool SoundPlayActionUtility::IsPlaying() const {
  return clip && (clipAudio.IsPlaying() || (clipSource && clipSource->IsPlaying()));
}

void SoundPlayActionUtility::StopClip() {
  if (!clip) return;
  if (clipSource) clipSource->Stop();
  clipAudio.Stop();
  KillSoundCompleteHandlerTweew();
}

void SoundPlayActionUtility::StopClipByFade(float fadeDuration) {
  if (!clip) return;
  KillSoundFadeStopTweew();
  const float sourceVolume = clipSource ? clipSource->Volume() : 0;
  // One share drives both routes, each from its own level: at 0.5, a source that began at 0.8 is
  // at 0.4. The levels are read once, before the fade changes them.
  const auto setShare = [source = clipSource, sourceVolume, sound = clipAudio, from = clipAudio.Volume()](float share) {
    if (source) source->SetVolume(sourceVolume * share);
    sound.SetVolume(from * share);
  };
  // A fade is heard, not seen.
  soundFadeStopTween = tween::Value(this, 1.0f, 0, fadeDuration, setShare).Ease(Ease::Linear).MovesByItself();
}

void SoundPlayActionUtility::SoundCompleteHandler(float duration) {
  soundCompleteHandlerTween = tween::Wait(this, duration).OnComplete(this, [this] { OnSoundComplete.Invoke(); });
}

void ScreenBgMusicPlayer::Describe(Type<ScreenBgMusicPlayer>& type) {
  type.Required("_bgMusic", &ScreenBgMusicPlayer::_bgMusic).Field("_clueSound", &ScreenBgMusicPlayer::_clueSound);
  type.Shorthand("_bgMusic").Handler("ClueActivated", &ScreenBgMusicPlayer::ClueActivated);
}
REGISTER_COMPONENT(ScreenBgMusicPlayer);

void ScreenBgMusicPlayer::OnEnabled() {
  if (!clueActivated) StartRoutine(PlayWhenReady());
}

Routine ScreenBgMusicPlayer::PlayWhenReady() {
  co_await Until([] {
    // The manager itself is tested first, as the other two calls need it.
    const auto sound = SoundManager::shared;
    return sound && sound->MusicIsInitialized() && sound->LocationMusicAudioSource();
  });
  SoundManager::shared->PlayLocationBgMusic(_bgMusic);
}

void ScreenBgMusicPlayer::OnDisabled() {
  if (!clueActivated && SoundManager::shared) SoundManager::shared->StopLocationBgMusic();
}

void ScreenBgMusicPlayer::ClueActivated() {
  // Set even if no clue music can start; from here on OnEnabled and OnDisabled leave the music
  // alone.
  clueActivated = true;
  if (node->IsActiveInHierarchy() && _clueSound.clip && SoundManager::shared) {
    SoundManager::shared->PlayLocationBgMusic(_clueSound);
  }
}

}  // namespace location

/*
 * Binds the source's fields and handlers to content and plays its clip through `Audio`. Each
 * setter writes to `options` and to the current handle, so a change reaches this playing and the
 * next.
 */
#include "engine/audio/audio_source.h"

namespace engine {

void AudioSource::Describe(Type<AudioSource>& type) {
  type.Field("clip", &AudioSource::clip).Shorthand("clip").Field("playOnEnable", &AudioSource::playOnEnable);
  type.Field("volume", &AudioSource::SetVolume).Field("loop", &AudioSource::SetLoop);
  type.Field("pitch", &AudioSource::SetPitch).Field("mute", &AudioSource::SetMute);
  type.Handler("Play", &AudioSource::Play).Handler("PlayDelayed", &AudioSource::PlayDelayed);
  type.Handler("Stop", &AudioSource::Stop).Handler("SetVolume", &AudioSource::SetVolume);
  type.Bool("IsPlaying", &AudioSource::IsPlaying);
}
REGISTER_COMPONENT(AudioSource);

void AudioSource::OnEnabled() {
  if (playOnEnable) Play();
}

void AudioSource::PlayDelayed(float seconds) {
  // Comes before the check, so the old sound ends even when no new one may start.
  Stop();
  if (!IsRunning()) return;
  options.delay = seconds;
  // The `true` marks the sound as a source's, which `Audio::StopAll` passes over.
  playing = Audio::Get().Start(clip, options, true);
}

// `options` keeps the value as given and `Audio` limits its own copy: 2 reads back as 2 but plays
// as 1.
void AudioSource::SetVolume(float volume) { playing.SetVolume(options.volume = volume); }

void AudioSource::SetLoop(bool loop) { playing.SetLoop(options.loop = loop); }

void AudioSource::SetPitch(float pitch) { playing.SetPitch(options.pitch = pitch); }

void AudioSource::SetMute(bool mute) { playing.SetMute(options.mute = mute); }

}  // namespace engine

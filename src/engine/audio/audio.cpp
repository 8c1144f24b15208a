/*
 * Runs a clock for each sound in one list and mirrors that list to the mixer. `Start` adds an
 * entry, `Advance` moves it on and drops it at its end, and `Submit` claims a channel for it or
 * passes on its current controls. Handles carry only an id and look the entry up on each call, so
 * a changed volume or pitch reaches the mixer with the next `Submit`. With no device the mixer is
 * null and the clocks run on alone.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/mixer.h"
#include "engine/ports/audio_output.h"

namespace engine {
namespace {

/// Not-a-number counts as `min`: it would stay in the mix for good.
float Within(float value, float min, float max) { return value > min ? std::min(value, max) : min; }
float ValidVolume(float volume) { return Within(volume, 0, 1); }
float ValidPitch(float pitch) { return Within(pitch, 0.05f, 8); }

}  // namespace

struct Audio::Sound {
  uint64_t id;
  AudioClip clip;
  PlayOptions options;  ///< Its delay counts down.
  bool ofSource;

  double position = 0;
  /// Whether the device has been given it, at its present place in the clip.
  bool submitted = false;
  // Empty during the delay, with no device, when no channel was free and after `Silence`.
  std::optional<int> channel;
};

Audio::Audio(AudioOutput* output) : output(output) {
  if (!output) return;
  mixer = std::make_unique<Mixer>();
  // The callback refers to the mixer itself, so the mixer must stay in place until the output has
  // stopped.
  if (!output->Start([&mixer = *mixer](std::span<float> samples) { mixer.Mix(samples); })) mixer.reset();
}

Audio::~Audio() {
  // Comes before the members are destroyed, because the device's thread may still be in `Mix`.
  if (mixer) output->Stop();
}

AudioHandle Audio::Play(const AudioClip& clip, const PlayOptions& options) { return Get().Start(clip, options, false); }

AudioHandle Audio::Start(const AudioClip& clip, const PlayOptions& options, bool ofSource) {
  if (!clip) return {};
  // Never reused, not even by the next engine, so that a handle stays stale.
  static uint64_t lastId = 0;
  const AudioHandle handle(++lastId);
  // An infinite delay is let through: such a sound waits until it is stopped.
  const PlayOptions valid{ValidVolume(options.volume), options.loop, Within(options.delay, 0, INFINITY),
                          ValidPitch(options.pitch), options.mute};
  sounds.push_back({handle.id, clip, valid, ofSource});
  OnPlayed.Invoke(clip);
  return handle;
}

void Audio::StopAll() {
  Audio& audio = Get();
  for (Sound& sound : audio.sounds) {
    // The channel is cut while the entry still knows its number; erasing the entry alone would
    // leave it playing.
    if (!sound.ofSource) audio.Silence(sound);
  }
  std::erase_if(audio.sounds, [](const Sound& sound) { return !sound.ofSource; });
}

Audio::Sound* Audio::Find(uint64_t id) {
  // A handle may be used when there is no engine, and then counts as stale. Ids start at 1, so an
  // empty handle finds nothing either.
  if (!Exists()) return nullptr;
  const auto found = std::ranges::find(Get().sounds, id, &Sound::id);
  return found == Get().sounds.end() ? nullptr : &*found;
}

void Audio::Silence(Sound& sound) {
  if (sound.channel) mixer->Cut(*sound.channel);
  sound.channel.reset();
  // Lets the next `Submit` start the sound again from `position`.
  sound.submitted = false;
}

void Audio::Advance(float seconds) {
  if (paused) return;
  const auto hasEnded = [](const Sound& sound) { return sound.position >= sound.clip.GetRecording()->Length(); };
  for (Sound& sound : sounds) {
    // A delay ends on a frame, and the clip starts there.
    if (sound.options.delay > 0) {
      // With 0.05 s left and frames of 0.02 s, the third frame brings this to -0.01. The overshoot
      // is dropped and the clip starts at 0.
      sound.options.delay -= seconds;
      continue;
    }
    sound.position += seconds * sound.options.pitch;
    // In a clip of 2 s, 2.5 wraps to 0.5, so a loop never counts as ended.
    if (sound.options.loop) sound.position = std::fmod(sound.position, sound.clip.GetRecording()->Length());
    // The device lags a little behind this clock.
    if (hasEnded(sound) && sound.channel) mixer->RingOut(*sound.channel);
  }
  std::erase_if(sounds, hasEnded);
}

void Audio::Submit() {
  if (!mixer) return;
  // Goes first, so that channels which have fallen silent can be claimed in this same pass.
  mixer->Collect();
  for (Sound& sound : sounds) {
    const PlayOptions& options = sound.options;
    // A muted sound plays on at gain 0 and keeps its channel, while a held one stands still.
    const Mixer::Controls controls{options.mute ? 0 : options.volume, options.pitch, options.loop, paused || suspended};
    if (sound.channel) {
      mixer->Set(*sound.channel, controls);
    } else if (!sound.submitted && options.delay <= 0) {
      sound.channel = mixer->Start(sound.clip.GetRecording(), sound.position, controls);
      // With every channel busy an effect is dropped; a loop joins in when it can.
      sound.submitted = sound.channel || !options.loop;
    }
  }
}

void Audio::SetSuspended(bool isSuspended) {
  suspended = isSuspended;
  Submit();
}

bool AudioHandle::IsPlaying() const { return Audio::Find(id) != nullptr; }

void AudioHandle::Stop() const {
  Audio::Sound* sound = Audio::Find(id);
  if (!sound) return;
  Audio::Get().Silence(*sound);
  std::erase_if(Audio::Get().sounds, [&](const Audio::Sound& other) { return other.id == id; });
}

float AudioHandle::Volume() const {
  const Audio::Sound* sound = Audio::Find(id);
  return sound ? sound->options.volume : 0;
}

void AudioHandle::SetVolume(float volume) const {
  if (Audio::Sound* sound = Audio::Find(id)) sound->options.volume = ValidVolume(volume);
}

void AudioHandle::SetLoop(bool loop) const {
  if (Audio::Sound* sound = Audio::Find(id)) sound->options.loop = loop;
}

void AudioHandle::SetPitch(float pitch) const {
  if (Audio::Sound* sound = Audio::Find(id)) sound->options.pitch = ValidPitch(pitch);
}

void AudioHandle::SetMute(bool mute) const {
  if (Audio::Sound* sound = Audio::Find(id)) sound->options.mute = mute;
}

float AudioHandle::Position() const {
  const Audio::Sound* sound = Audio::Find(id);
  return sound ? float(sound->position) : 0;
}

void AudioHandle::SetPosition(float seconds) const {
  Audio::Sound* sound = Audio::Find(id);
  if (!sound) return;
  // The old channel fades out, and the next `Submit` starts a new one at the new place.
  Audio::Get().Silence(*sound);
  sound->position = Within(seconds, 0, sound->clip.Length());
}

}  // namespace engine

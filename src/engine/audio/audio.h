#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/base/event.h"
#include "engine/base/module.h"

namespace engine {

class AudioOutput;
class Mixer;

struct PlayOptions {
  float volume = 1;  ///< 0 to 1.
  bool loop = false;
  float delay = 0;  ///< Seconds.
  float pitch = 1;  ///< A factor on the speed: 2 is an octave up and half as long.
  bool mute = false;
};

/// One playing of a clip. Once that has ended the handle is stale: it changes nothing, and its numbers read 0.
class AudioHandle {
 public:
  AudioHandle() = default;

  /// Whether a sound was started at all; a stale handle still tests true.
  explicit operator bool() const { return id != 0; }
  /// Also while it waits out its delay, is muted or is held by the global pause.
  bool IsPlaying() const;
  void Stop() const;

  float Volume() const;
  void SetVolume(float volume) const;
  void SetLoop(bool loop) const;
  void SetPitch(float pitch) const;
  void SetMute(bool mute) const;
  /// Seconds into the clip.
  float Position() const;
  void SetPosition(float seconds) const;

 private:
  friend class Audio;
  explicit AudioHandle(uint64_t id) : id(id) {}

  uint64_t id = 0;
};

/// Keeps the time of every sound. That time is the engine's unscaled clock and the device only follows it, so a game
/// runs the same with no device.
class Audio : public Module<Audio> {
 public:
  explicit Audio(AudioOutput* output);
  ~Audio();

  /// An empty handle for no clip.
  static AudioHandle Play(const AudioClip& clip, const PlayOptions& options = {});
  /// Stops what `Play` started. Sources play on.
  static void StopAll();

  /// Holds every sound where it is, those started meanwhile too.
  static void SetPaused(bool isPaused) { Get().paused = isPaused; }
  static bool IsPaused() { return Get().paused; }

  /// Raised for every sound that is started, by a source too.
  Event<const AudioClip&> OnPlayed;

  // ---- For the frame loop

  void Advance(float seconds);
  /// Tells the device what the frame has changed.
  void Submit();
  /// The application's own pause, which leaves that of `SetPaused` as it is.
  void SetSuspended(bool isSuspended);

 private:
  friend class AudioHandle;
  friend class AudioSource;
  struct Sound;

  AudioHandle Start(const AudioClip& clip, const PlayOptions& options, bool ofSource);
  static Sound* Find(uint64_t id);
  void Silence(Sound& sound);

  AudioOutput* output;
  std::unique_ptr<Mixer> mixer;  ///< Null with no device.
  std::vector<Sound> sounds;
  bool paused = false;
  bool suspended = false;
};

}  // namespace engine

#pragma once

#include "engine/audio/audio.h"
#include "engine/binding/type.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays one clip at a time for its object, and stops when that is switched off or destroyed. Its settings last from
/// one playing to the next, and changing them is heard at once.
class AudioSource : public Component {
 public:
  static void Describe(Type<AudioSource>& type);

  /// What the next `Play` plays.
  AudioClip clip;
  bool playOnEnable = false;

  /// From the start. Does nothing while the source is not running.
  void Play() { PlayDelayed(0); }
  void PlayDelayed(float seconds);
  void Stop() { playing.Stop(); }
  bool IsPlaying() const { return playing.IsPlaying(); }

  float Volume() const { return options.volume; }
  void SetVolume(float volume);
  bool IsLooping() const { return options.loop; }
  void SetLoop(bool loop);
  float Pitch() const { return options.pitch; }
  void SetPitch(float pitch);
  bool IsMuted() const { return options.mute; }
  void SetMute(bool mute);
  /// Seconds into what is playing.
  float Position() const { return playing.Position(); }
  void SetPosition(float seconds) { playing.SetPosition(seconds); }

 private:
  void OnEnabled() override;
  void OnDisabled() override { Stop(); }

  PlayOptions options;
  AudioHandle playing;
};

}  // namespace engine

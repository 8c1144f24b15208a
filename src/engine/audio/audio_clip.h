#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Data;
class Loader;
struct Recording;

/// An effect, a voice-over or a piece of music, or nothing. Cheap to copy. As a field it is written as the sound's name
/// or `none`.
class AudioClip {
 public:
  AudioClip() = default;

  /// The nearest sound of that name as seen from the content file `from`. Throws when there is none.
  static AudioClip Named(std::string_view name, std::string_view from = {});
  /// The murmur that was baked for a text, `{en: "...", voice: dalvo}`; nothing for a text without one.
  static AudioClip VoiceOf(const Data& text);

  explicit operator bool() const { return recording != nullptr; }
  bool operator==(const AudioClip&) const = default;

  /// "" and 0 for no clip.
  std::string_view Name() const;
  float Length() const;

  const std::shared_ptr<const Recording>& GetRecording() const { return recording; }

 private:
  friend void Read(Loader&, const Data& data, AudioClip& clip);
  explicit AudioClip(const std::string& path);

  std::shared_ptr<const Recording> recording;
};

void Read(Loader&, const Data& data, AudioClip& clip);

}  // namespace engine

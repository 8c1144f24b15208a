#pragma once

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

class Data;
class Loader;

/// One line in every language. Cheap to copy. As a field: the key of a texts file, `{en: "…", es: "…", voice: who}`,
/// or `none`. An unknown key or a missing language is an error at load.
class LocalizedString {
 public:
  LocalizedString() = default;
  /// From a key or a map written in content.
  explicit LocalizedString(const Data& data);
  /// From a key written in code. Throws a `ContentError` for an unknown one.
  static LocalizedString Named(std::string_view key);

  bool IsEmpty() const { return !line; }
  /// Empty for a line that was written in place.
  std::string_view Key() const;

  /// In the selected language, or in that of an index of `Locale::Available`.
  std::string Get() const;
  std::string In(int locale) const;

  /// The same line with "{0}", "{1}", … standing for these values.
  template <class... Args>
  LocalizedString With(const Args&... values) const {
    LocalizedString copy = *this;
    copy.arguments = {fmt::to_string(values)...};
    return copy;
  }

  /// The sound that speaks it; nothing for a line without a voice.
  AudioClip Voice() const;

 private:
  struct Line;

  std::shared_ptr<const Line> line;
  std::vector<std::string> arguments;
};

void Read(Loader& loader, const Data& data, LocalizedString& value);

}  // namespace engine

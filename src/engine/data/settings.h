#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/module.h"
#include "engine/binding/type.h"
#include "engine/data/data.h"
#include "engine/ports/platform.h"

namespace engine {

/// What differs from one installation to the next: links, service keys, the answers of the stand-in services.
/// `content/config/settings.yaml` lists every key, and the platform's settings file may override any of them.
class Settings : public Module<Settings> {
 public:
  explicit Settings(const SettingsFile& file);

  /// The value at a path such as "links.rating". An unknown path throws.
  static Data At(std::string_view path);
  /// The same as anything that content can hold: a string, a list, an enumeration, a record with a `Describe`.
  template <class T>
  static T Read(std::string_view path) {
    return ReadRecord<T>(At(path));
  }

  /// Lays more settings on top. An unknown key or a value of the wrong kind is a `ContentError` and changes nothing.
  static void Override(std::string_view yaml, std::string fileName = "settings");

 private:
  const Data& Values();

  std::optional<Data> values;
};

}  // namespace engine

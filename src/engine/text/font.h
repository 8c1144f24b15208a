#pragma once

#include <string>
#include <string_view>

namespace engine {

class Data;
class Loader;

/// A family of config/fonts.yaml; as a field, its name. What it cannot write is taken from the fall-back families.
class Font {
 public:
  /// The first family of the file.
  Font() = default;
  /// Throws a `ContentError` for an unknown name.
  static Font Named(std::string_view name);

  const std::string& Name() const;
  int Index() const { return index; }
  bool operator==(const Font&) const = default;

 private:
  int index = 0;
};

void Read(Loader& loader, const Data& data, Font& value);

}  // namespace engine

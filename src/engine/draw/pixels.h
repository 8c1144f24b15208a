#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace engine {

/// An image in memory, rows from the top: red, green, blue and alpha, premultiplied.
struct Pixels {
  static constexpr int kChannels = 4;

  Pixels(int width, int height);
  /// Nothing for a damaged file.
  static std::optional<Pixels> FromWebp(std::string_view file);

  uint8_t* Row(int y) { return &bytes[static_cast<size_t>(y) * width * kChannels]; }
  const uint8_t* Row(int y) const { return &bytes[static_cast<size_t>(y) * width * kChannels]; }

  /// The next smaller level of a texture.
  Pixels Halved() const;

  int width;
  int height;
  std::unique_ptr<uint8_t[]> bytes;
};

}  // namespace engine

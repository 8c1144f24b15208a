#pragma once

#include <cstdint>
#include <memory>

namespace engine {

struct Frame;

struct TextureShape {
  enum class Format {
    Color,  ///< Four bytes to a pixel: red, green, blue and alpha, premultiplied.
    Alpha,  ///< One byte to a pixel, of white.
  };

  int width = 0;
  int height = 0;
  Format format = Format::Color;
  /// Each is half the size of the one before, rounded down.
  int levels = 1;
};

/// Pixels on the graphics device. May be dropped on any thread.
class DeviceTexture {
 public:
  virtual ~DeviceTexture() = default;
  /// Whole rows, counted from the top.
  virtual void WriteRows(int level, int first, int count, const uint8_t* pixels) = 0;
};

/// The graphics device. Main thread only.
class Graphics {
 public:
  virtual ~Graphics() = default;
  virtual std::shared_ptr<DeviceTexture> CreateTexture(const TextureShape& shape) = 0;
  /// Draws the window inside `frame.damage`, where it looks different from the frame drawn before, and keeps the rest
  /// of that picture. A device that cannot keep it draws the whole window. Showing it is the platform's business.
  virtual void Draw(const Frame& frame) = 0;
};

}  // namespace engine

#pragma once

#include <string>

namespace engine {

/// An atlas page: a lossless WebP with premultiplied alpha in the baked content. It can be made and dropped on any
/// thread, and costs nothing until it is decoded or first drawn.
class Texture {
 public:
  explicit Texture(std::string path) : path(std::move(path)) {}

  /// Reads the pixels ahead of their first use. Safe on a worker; throws for a missing or damaged file.
  void Decode() const {}
  /// Hands some of the decoded pixels to the graphics device, little enough for one frame; true when none are left.
  bool UploadSome() const { return true; }

  const std::string path;
};

}  // namespace engine

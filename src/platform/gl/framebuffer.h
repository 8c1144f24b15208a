#pragma once

#include <GLES3/gl3.h>

#include "engine/base/math.h"

namespace platform {

/// A picture that OpenGL draws into in place of a window, with eight bits of stencil. It keeps what was drawn until it
/// changes size. The context must be current whenever this is used.
class Framebuffer {
 public:
  Framebuffer() = default;
  Framebuffer(const Framebuffer&) = delete;
  Framebuffer& operator=(const Framebuffer&) = delete;

  /// Binds it for drawing, at that size: true when it has nothing to show yet.
  bool Bind(glm::ivec2 size);
  /// Copies it into the window's own framebuffer, and leaves it bound.
  void CopyToWindow() const;
  glm::ivec2 Size() const { return size; }

 private:
  GLuint framebuffer = 0;
  GLuint colorBuffer = 0;
  GLuint stencilBuffer = 0;
  glm::ivec2 size{0};
};

}  // namespace platform

/*
 * Draws go to renderbuffers that outlast the frame, and a blit then shows them in the window.
 * `Bind` comes before drawing and `CopyToWindow` after it.
 */
#include "platform/gl/framebuffer.h"

namespace platform {

bool Framebuffer::Bind(glm::ivec2 newSize) {
  if (!framebuffer) {
    glGenFramebuffers(1, &framebuffer);
    glGenRenderbuffers(1, &colorBuffer);
    glGenRenderbuffers(1, &stencilBuffer);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  // The storage is kept at an unchanged size, and the old picture with it. New storage has
  // undefined contents, hence the true below.
  if (newSize == size) return false;

  size = newSize;
  const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorage(GL_RENDERBUFFER, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  };
  attach(colorBuffer, GL_RGBA8, GL_COLOR_ATTACHMENT0);
  attach(stencilBuffer, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
  return true;
}

void Framebuffer::CopyToWindow() const {
  // The scissor test would clip the blit, so it must be off here, as `GlGraphics` leaves it after
  // drawing.
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

}  // namespace platform

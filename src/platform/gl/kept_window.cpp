#include "platform/gl/kept_window.h"

#include <utility>

namespace platform {

void KeptWindow::Draw(const engine::Frame& frame) {
  if (windowKeepsPicture) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // A window of another size holds nothing worth keeping.
    if (std::exchange(drawnSize, frame.window) != frame.window) return graphics.DrawAll(frame);
    return graphics.Draw(frame);
  }
  if (picture.Bind(glm::ivec2(frame.window))) {
    graphics.DrawAll(frame);
  } else {
    graphics.Draw(frame);
  }
  picture.CopyToWindow();
}

}  // namespace platform

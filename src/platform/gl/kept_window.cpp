#include "platform/gl/kept_window.h"

namespace platform {

void KeptWindow::Draw(const engine::Frame& frame) {
  if (picture.Bind(glm::ivec2(frame.window))) {
    graphics.DrawAll(frame);
  } else {
    graphics.Draw(frame);
  }
  picture.CopyToWindow();
}

}  // namespace platform

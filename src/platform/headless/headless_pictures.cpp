/*
 * Composes the engine's current frame, draws it whole and reads it back as pixels, creating the
 * graphics device on the first request and reusing it afterwards.
 */
#include "engine/draw/compositor.h"
#include "platform/headless/headless_platform.h"
#include "platform/headless/offscreen.h"

namespace platform {

engine::Pixels HeadlessPlatform::Photograph() {
  if (!offscreen) offscreen = std::make_shared<Offscreen>();
  engine::Compositor::Compose();
  offscreen->DrawAll(engine::Compositor::Latest());
  return offscreen->ReadBack();
}

void HeadlessPlatform::Shot(const std::filesystem::path& file) { SavePng(Photograph(), file); }

}  // namespace platform

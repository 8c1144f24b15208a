/*
 * Cuts the app's icon out of its texture page and hands it to SDL as plain RGBA pixels. A missing
 * drawing, sprite or readable page leaves the window as it was. The steps run in order: cut, halve
 * to size while the colours are still premultiplied, then undo the premultiplying.
 */
#include "platform/desktop/window_icon.h"

#include <SDL.h>

#include "engine/content/content.h"
#include "engine/draw/drawing.h"
#include "engine/draw/pixels.h"

namespace platform {
namespace {

using namespace engine;

constexpr int kLargestIcon = 256;

Pixels CutOut(const Pixels& page, const Box& uv) {
  const Vec2 size(page.width, page.height);
  const glm::ivec2 least(glm::round(glm::min(uv.min, uv.max) * size)),
      most(glm::round(glm::max(uv.min, uv.max) * size));
  Pixels cut(most.x - least.x, most.y - least.y);
  for (int y = 0; y < cut.height; ++y) {
    std::copy_n(page.Row(least.y + y) + least.x * Pixels::kChannels, cut.width * Pixels::kChannels, cut.Row(y));
  }
  return cut;
}

// A channel of 64 at alpha 128 becomes 127. Clear pixels stay as they are, which avoids dividing
// by zero.
void Unpremultiply(Pixels& pixels) {
  for (int i = 0; i < pixels.width * pixels.height; ++i) {
    uint8_t* pixel = &pixels.bytes[i * Pixels::kChannels];
    for (int channel = 0; channel < 3 && pixel[3] > 0; ++channel) {
      pixel[channel] = std::min(255, pixel[channel] * 255 / pixel[3]);
    }
  }
}

}  // namespace

void SetWindowIcon(SDL_Window* window) {
  const Content::Entry* drawing = Content::Find(ContentKind::Drawing, "app_icon");
  const Sprite picture = drawing ? Content::Shared<Drawing>(drawing->path)->GetSprite("icon") : nullptr;
  const auto page = picture ? Pixels::FromWebp(Content::ReadFile(picture->texture->path)) : std::nullopt;
  if (!page) return;

  Pixels icon = CutOut(*page, picture->uv);
  while (std::max(icon.width, icon.height) > kLargestIcon) icon = icon.Halved();
  Unpremultiply(icon);
  // The surface borrows the bytes of `icon`, so it must be freed before `icon` goes.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.bytes.get(), icon.width, icon.height, 32,
                                                            icon.width * Pixels::kChannels, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

}  // namespace platform

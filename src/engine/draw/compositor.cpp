#include "engine/draw/compositor.h"

#include <algorithm>
#include <cstring>

#include "engine/draw/batcher.h"
#include "engine/draw/camera.h"
#include "engine/draw/canvas.h"

namespace engine {
namespace {

constexpr size_t kStencilBits = 8;
constexpr Color kNoCameraBackground{0.08f, 0.06f, 0.11f, 1};

bool LookAlike(const Frame& a, const Frame& b) {
  return a.window == b.window && a.viewport == b.viewport && a.background == b.background && a.revision == b.revision &&
         a.batches == b.batches &&
         (a.vertices.empty() ||
          std::memcmp(a.vertices.data(), b.vertices.data(), a.vertices.size() * sizeof(Vertex)) == 0);
}

uint64_t HighestRevision(const std::vector<Batch>& batches) {
  uint64_t highest = 0;
  for (const Batch& batch : batches) {
    for (const Texture* texture : batch.textures) highest = std::max(highest, texture ? texture->Revision() : 0);
  }
  return highest;
}

}  // namespace

bool Compositor::ComposeFrame() {
  std::swap(frame, former);
  const Ref<Camera> camera = Camera::Main() ? Camera::Main() : Camera::Interface();
  frame.window = Screen::WindowSize();
  frame.viewport = Screen::Viewport();
  frame.background = camera ? camera->background : kNoCameraBackground;
  isWindowSmall = Screen::Size().y <= Canvas::kHeight * Texture::kHalfSizeSuffices;

  list.Collect();
  Batcher batcher(frame);
  MarkMasks(batcher);
  for (const DrawList::Item& item : list.items) {
    Stencil stencil;
    if (const MaskInteraction interaction = item.renderer->maskInteraction; interaction != MaskInteraction::None) {
      const bool inside = interaction == MaskInteraction::Inside;
      const uint8_t bits = MaskBitsFor(*item.renderer);
      if (bits != 0) stencil = {inside ? Stencil::Use::Inside : Stencil::Use::Outside, bits};
      if (bits == 0 && inside) continue;
    }
    Guarded([&] { batcher.Paint(*item.renderer, *item.node, list.scopes[item.scope], stencil); });
  }
  for (const Texture* texture : frame.enlarged) texture->Sharpen();
  frame.revision = HighestRevision(frame.batches);
  return !LookAlike(frame, former);
}

void Compositor::MarkMasks(Batcher& batcher) {
  maskRanges.clear();
  const auto isMasked = [](const DrawList::Item& item) {
    return item.renderer->maskInteraction != MaskInteraction::None;
  };
  if (list.masks.empty() || std::ranges::none_of(list.items, isMasked)) return;

  for (const auto& [mask, scope] : list.masks) {
    const size_t bit = std::ranges::find(maskRanges, mask->range) - maskRanges.begin();
    if (bit == kStencilBits) continue;
    if (bit == maskRanges.size()) maskRanges.push_back(mask->range);
    batcher.Mark(*mask, list.scopes[scope], 1 << bit);
  }
}

uint8_t Compositor::MaskBitsFor(const Renderer& renderer) const {
  uint8_t bits = 0;
  for (size_t bit = 0; bit < maskRanges.size(); ++bit) {
    if (!maskRanges[bit] || maskRanges[bit]->Holds(renderer)) bits |= 1 << bit;
  }
  return bits;
}

}  // namespace engine

/*
 * Builds a frame from the scene and tells whether it has to be drawn. `ComposeFrame` puts the last
 * frame aside, collects the draw list, has the masks marked in the stencil and then the items
 * painted in list order, and finally compares the result with the former frame to find the damage.
 * `MarkMasks` fills `maskRanges`, from which `MaskBitsFor` then reads an item's stencil bits.
 * `FilledPixels` measures the work a finished frame causes.
 */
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

// `memcmp` reads as many bytes from `b` as `a` has, so this relies on equal batches meaning
// equally many vertices.
bool LookAlike(const Frame& a, const Frame& b) {
  return a.window == b.window && a.viewport == b.viewport && a.background == b.background && a.revision == b.revision &&
         a.batches == b.batches &&
         (a.vertices.empty() ||
          std::memcmp(a.vertices.data(), b.vertices.data(), a.vertices.size() * sizeof(Vertex)) == 0);
}

// Goes through the unused slots as well; a null texture counts as 0.
uint64_t HighestRevision(const std::vector<Batch>& batches) {
  uint64_t highest = 0;
  for (const Batch& batch : batches) {
    for (const Texture* texture : batch.textures) highest = std::max(highest, texture ? texture->Revision() : 0);
  }
  return highest;
}

/// The area of a convex polygon cut off at a box.
double ClippedArea(std::vector<Vec2>& polygon, const Box& box, std::vector<Vec2>& scratch) {
  // Keeps the corners on the inner side of one edge and adds a point wherever an outline crosses
  // it. Cutting a square from 0 to 10 at x >= 4 puts new points 0.4 of the way along its
  // horizontal sides and leaves an area of 60.
  const auto cut = [&](auto inside, auto crossing) {
    scratch.clear();
    for (size_t i = 0; i < polygon.size(); ++i) {
      const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
      if (inside(a)) scratch.push_back(a);
      // The ends lie on different sides here, so their coordinates differ and the division in
      // `crossing` has no zero below it.
      if (inside(a) != inside(b)) scratch.push_back(crossing(a, b));
    }
    std::swap(polygon, scratch);
  };
  for (int axis = 0; axis < 2; ++axis) {
    for (const float edge : {box.min[axis], box.max[axis]}) {
      // Tells the upper edge by its value, which needs a box that is not empty.
      const bool below = edge == box.max[axis];
      cut([&](Vec2 p) { return below ? p[axis] <= edge : p[axis] >= edge; },
          [&](Vec2 a, Vec2 b) { return glm::mix(a, b, (edge - a[axis]) / (b[axis] - a[axis])); });
    }
  }
  double twice = 0;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    twice += static_cast<double>(a.x) * b.y - static_cast<double>(a.y) * b.x;
  }
  return std::abs(twice) / 2;
}

}  // namespace

// Sums over all quads, so a pixel under three of them counts three times. It needs the damage and
// the batch bounds that `Damage::Find` fills in.
double FilledPixels(const Frame& frame) {
  std::vector<Vec2> polygon, scratch;
  double pixels = 0;
  for (const Box& box : frame.damage) {
    for (const Batch& batch : frame.batches) {
      const Box cut{glm::max(batch.scissor.min, box.min), glm::min(batch.scissor.max, box.max)};
      if (cut.IsEmpty() || !batch.bounds.Overlaps(cut)) continue;
      for (size_t quad = batch.firstQuad; quad < batch.firstQuad + batch.quadCount; ++quad) {
        polygon.clear();
        for (size_t corner = 0; corner < 4; ++corner) {
          const Vertex& vertex = frame.vertices[4 * quad + corner];
          polygon.emplace_back(vertex.x, vertex.y);
        }
        pixels += ClippedArea(polygon, cut, scratch);
      }
    }
  }
  return pixels;
}

bool Compositor::ComposeFrame() {
  // The batcher empties `frame` further down, so the last picture has to move to `former` first.
  std::swap(frame, former);
  damage.Advance();
  const Ref<Camera> camera = Camera::Main() ? Camera::Main() : Camera::Interface();
  frame.window = Screen::WindowSize();
  frame.viewport = Screen::Viewport();
  frame.background = camera ? camera->background : kNoCameraBackground;
  // Set before the batcher is made, whose constructor reads it.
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
      // Without a mask that applies, there is no inside to show, while a renderer that draws
      // outside is drawn whole with no stencil.
      if (bits == 0 && inside) continue;
    }
    Guarded([&] { batcher.Paint(*item.renderer, *item.node, list.scopes[item.scope], stencil); });
  }
  for (const Texture* texture : frame.enlarged) texture->Sharpen();
  frame.revision = HighestRevision(frame.batches);
  // The exchange stands first, so that `isLost` is reset even when `drawsInFull` is true.
  const bool isNew = std::exchange(isLost, false) || drawsInFull;
  damage.Find(frame, former, isNew);
  if (!isNew && LookAlike(frame, former)) frame.damage.clear();
  return !frame.damage.empty();
}

void Compositor::MarkMasks(Batcher& batcher) {
  // Cleared before the early return, or `MaskBitsFor` would go by the last frame's ranges.
  maskRanges.clear();
  const auto isMasked = [](const DrawList::Item& item) {
    return item.renderer->maskInteraction != MaskInteraction::None;
  };
  if (list.masks.empty() || std::ranges::none_of(list.items, isMasked)) return;

  for (const auto& [mask, scope] : list.masks) {
    // Masks with equal ranges share a bit: ranges A, B, A take bits 0, 1, 0. Once eight different
    // ranges are in use, a mask with a ninth is left out.
    const size_t bit = std::ranges::find(maskRanges, mask->range) - maskRanges.begin();
    if (bit == kStencilBits) continue;
    if (bit == maskRanges.size()) maskRanges.push_back(mask->range);
    batcher.Mark(*mask, list.scopes[scope], 1 << bit);
  }
}

uint8_t Compositor::MaskBitsFor(const Renderer& renderer) const {
  uint8_t bits = 0;
  for (size_t bit = 0; bit < maskRanges.size(); ++bit) {
    // A mask without a range applies to every renderer.
    if (!maskRanges[bit] || maskRanges[bit]->Holds(renderer)) bits |= 1 << bit;
  }
  return bits;
}

}  // namespace engine

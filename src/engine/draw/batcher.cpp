/*
 * Turns the quads that renderers draw into window-space vertices and gathers them into batches.
 * Each `Paint` or `Mark` first sets the shared state, which is transform, tint, scissor, stencil
 * and effect; the drawing calls that follow read it. A quad goes through `Pack` for its colour, is
 * dropped if the scissor cuts it off, and goes through `Admit`, which picks the batch and texture
 * slot, before its four vertices are appended. Quads are therefore numbered by vertex count
 * divided by four. A change of scissor, stencil or effect closes the open batch, since a batch
 * holds one of each.
 */
#include "engine/draw/batcher.h"

#include <algorithm>

#include "engine/draw/compositor.h"
#include "engine/draw/sprite_mask.h"

namespace engine {
namespace {

/// A software device reads all of a batch's textures for each of its pixels, so a batch may have several only while it
/// covers less than this share of the view.
constexpr float kMostMixedShare = 0.5f;
/// In a small window, an enlarged picture must cover this share of the view to be worth its full page, which is four
/// times the memory for the whole drawing. A find that swells for a moment is not.
constexpr float kLeastSharpenedShare = 0.2f;

/// Whether the shader would only show the picture as it is, once its alpha has been seen to.
bool LooksPlain(const Material& material) {
  const float first = material.Values().empty() ? 0 : material.Values()[0].x;
  switch (material.GetShader()) {
    case Shader::Plain:
    case Shader::Additive:
    case Shader::Fade:
      return true;
    case Shader::Brighten:
    case Shader::Burn:
    case Shader::Grayscale:
      // Grayscale at 0 may still be faded by its second value, which `AlphaOf` has put into the
      // tint by then.
      return first <= 0;
    case Shader::Shine:
      return first <= 0 || first >= 1;
    default:
      return false;
  }
}

// Fade keeps its alpha in the first value and Grayscale in the second, so their materials must
// hold at least that many. `Paint` multiplies the result into the tint, which lets a Fade go out
// as plain quads with fainter vertices.
float AlphaOf(const Material& material) {
  if (material.GetShader() == Shader::Fade) return material.Values()[0].x;
  if (material.GetShader() == Shader::Grayscale) return material.Values()[1].x;
  return 1;
}

/// The others treat every pixel alike, so that neighbours can share a batch.
bool NeedsBounds(Shader shader) {
  return shader != Shader::Plain && shader != Shader::Brighten && shader != Shader::Grayscale;
}

/// The transform that takes the box, as `toWindow` shows it, to the unit square.
Affine ToUnitSquare(const Affine& toWindow, const Box& box) {
  // Maps the unit square onto the box in the window; the rest inverts it. A box of 200 by 100
  // pixels has determinant 20000, and the inverse axes become (0.005, 0) and (0, 0.01), so that
  // 100 pixels across give 0.5.
  const Affine from{toWindow.x * box.Size().x, toWindow.y * box.Size().y, toWindow(box.min)};
  const float determinant = from.Determinant();
  // A box without width or height has no inverse, and dividing by zero would fill the effect with
  // infinities.
  if (determinant == 0) return {};
  Affine inverse{Vec2(from.y.y, -from.x.y) / determinant, Vec2(-from.y.x, from.x.x) / determinant};
  inverse.origin = -inverse(from.origin);
  return inverse;
}

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

}  // namespace

// The limits are pixel areas: a viewport of 540 by 1080 has 583200 pixels, so mixed batches end at
// 291600 and sharpening starts at 116640. In a window that is not small the latter is 0, and every
// enlarged texture qualifies.
Batcher::Batcher(Frame& frame)
    : frame(frame),
      mostMixedArea(kMostMixedShare * frame.viewport.Size().x * frame.viewport.Size().y),
      leastSharpenedArea(
          Compositor::IsWindowSmall() ? kLeastSharpenedShare * frame.viewport.Size().x * frame.viewport.Size().y : 0) {
  frame.vertices.clear();
  frame.batches.clear();
  frame.enlarged.clear();
  frame.occluders.clear();
}

void Batcher::Paint(Renderer& renderer, const Node& node, const DrawList::Scope& scope, Stencil newStencil) {
  tint = renderer.Tint();
  tint.a *= scope.alpha * AlphaOf(renderer.material);
  toWindow = scope.ToWindow(node.WorldMatrix());
  // The root of the determinant is the mean scale of both axes: 2 by 8 gives 4.
  const float pixelsPerPx = std::sqrt(std::abs(toWindow.Determinant())) * node.artScale;
  if (tint.a <= 0 || scope.scissor.IsEmpty() || pixelsPerPx == 0) return;

  enlarges = pixelsPerPx > Texture::kHalfSizeSuffices;
  additive = renderer.material.GetShader() == Shader::Additive;
  SetState(scope.scissor, newStencil);
  if (!LooksPlain(renderer.material)) return PaintWithEffect(renderer);
  // Additive and Fade come here too. They differ from Plain in their vertex colours alone, so they
  // can share its batches.
  if (effect.shader != Shader::Plain) SetEffect({});
  renderer.Draw(*this);
}

void Batcher::PaintWithEffect(Renderer& renderer) {
  Effect next{renderer.material.GetShader()};
  std::ranges::copy(renderer.material.Values(), next.values.begin());
  if (!NeedsBounds(next.shader)) {
    SetEffect(next);
    return renderer.Draw(*this);
  }

  next.toBounds = ToUnitSquare(toWindow, renderer.LocalBounds());
  effect = next;
  // Closed without comparing effects, because the `uv` range written below must cover this
  // renderer's quads and no others.
  batchIsOpen = false;
  const size_t firstBatch = frame.batches.size();
  renderer.Draw(*this);
  // Drawing may have opened several batches, one for each change of texture, and each gets the
  // range of its own vertices. This has to wait until all the quads are there.
  for (Batch& batch : std::span(frame.batches).subspan(firstBatch)) {
    // Starts inside out, so that the first vertex with coordinates from 0 to 1 sets both ends.
    Box uv{Vec2(1), Vec2(0)};
    for (const Vertex& vertex : std::span(frame.vertices).subspan(4 * batch.firstQuad, 4 * batch.quadCount)) {
      uv = {glm::min(uv.min, {vertex.u, vertex.v}), glm::max(uv.max, {vertex.u, vertex.v})};
    }
    batch.effect.uv = uv;
  }
}

void Batcher::Mark(const SpriteMask& mask, const DrawList::Scope& scope, uint8_t bit) {
  // The scope's alpha is left out, as `Rectangle` would drop a mask that had faded to nothing.
  tint = kWhite;
  additive = enlarges = false;
  toWindow = scope.ToWindow(mask.node->WorldMatrix());
  SetState(frame.viewport, {Stencil::Use::Mark, bit});
  SetEffect({});
  const Picture* picture = mask.sprite.get();
  Rectangle(picture ? picture->texture : nullptr, mask.LocalBounds(), picture ? picture->uv : Box{}, kWhite);
}

void Batcher::SetState(const Box& newScissor, Stencil newStencil) {
  if (scissor == newScissor && stencil == newStencil) return;
  scissor = newScissor;
  stencil = newStencil;
  batchIsOpen = false;
}

void Batcher::SetEffect(const Effect& newEffect) {
  if (effect == newEffect) return;
  effect = newEffect;
  batchIsOpen = false;
}

// Takes the longer axis, unlike the mean in `Paint`: a scale of 2 by 3 gives 3.
float Batcher::PixelsPerUnit() const { return std::max(glm::length(toWindow.x), glm::length(toWindow.y)); }

// Multiplies the colour by its alpha and puts red in the lowest byte. With a white tint, (1, 0.5,
// 0, 0.5) has alpha 127.5 and gives 128, 64, 0 and 128, or 0x80004080.
uint32_t Batcher::Pack(Color color) const {
  // With the arguments in this order a NaN comes out as 0; converting it to an integer would be
  // undefined.
  const auto unit = [](float value) { return std::max(0.0f, std::min(value, 1.0f)); };
  const float alpha = unit(color.a * tint.a) * 255;
  const auto channel = [&](float value) { return static_cast<uint32_t>(static_cast<int>(unit(value) * alpha + 0.5f)); };
  // With alpha 0 beside a colour that is already multiplied, a premultiplied blend adds the quad
  // to what lies behind.
  return channel(color.r * tint.r) | channel(color.g * tint.g) << 8 | channel(color.b * tint.b) << 16 |
         (additive ? 0 : channel(1) << 24);
}

void Batcher::Quad(const Texture* texture, const std::array<Corner, 4>& corners) {
  const Vec2 a = toWindow(corners[0].position), b = toWindow(corners[1].position);
  const Vec2 c = toWindow(corners[2].position), d = toWindow(corners[3].position);
  // Must come before `Admit`, which already counts the quad into a batch.
  if (IsCutOff(glm::min(glm::min(a, b), glm::min(c, d)), glm::max(glm::max(a, b), glm::max(c, d)))) return;

  // Half the cross product of the diagonals is the area, given corners in order around the quad.
  // For 4 by 3 the diagonals (4, 3) and (-4, 3) give 24 / 2 = 12.
  const float slot = Admit(texture, std::abs(Cross(c - a, d - b)) / 2);
  const Vec2 points[] = {a, b, c, d};
  for (size_t i = 0; i < 4; ++i) {
    const Corner& corner = corners[i];
    frame.vertices.push_back({points[i].x, points[i].y, corner.uv.x, corner.uv.y, Pack(corner.color), slot});
  }
}

void Batcher::Rectangle(const Texture* texture, const Box& box, const Box& uv, Color color) {
  // Cleared before the early returns, so that a dropped rectangle cannot occlude.
  lastRectangleIsSolid = false;
  const uint32_t packed = Pack(color);
  if (packed == 0) return;
  const Vec2 a = toWindow(box.min), across = toWindow.x * box.Size().x, up = toWindow.y * box.Size().y;
  const Vec2 b = toWindow({box.max.x, box.min.y}), c = toWindow(box.max), d = toWindow({box.min.x, box.max.y});
  if (IsCutOff(glm::min(glm::min(a, b), glm::min(c, d)), glm::max(glm::max(a, b), glm::max(c, d)))) return;

  const float slot = Admit(texture, std::abs(Cross(across, up)));
  const Vertex quad[] = {{a.x, a.y, uv.min.x, uv.min.y, packed, slot},
                         {b.x, b.y, uv.max.x, uv.min.y, packed, slot},
                         {c.x, c.y, uv.max.x, uv.max.y, packed, slot},
                         {d.x, d.y, uv.min.x, uv.max.y, packed, slot}};
  frame.vertices.insert(frame.vertices.end(), quad, quad + 4);
  lastRectangleIsSolid = !additive && packed >> 24 == 255;
}

void Batcher::Occlude(const Box& box) {
  // Only a plain quad that stands square to the window, and is drawn whole, hides a box of whole pixels.
  const bool isSquare = toWindow.x.y == 0 && toWindow.y.x == 0;
  if (!std::exchange(lastRectangleIsSolid, false) || !isSquare || stencil.use != Stencil::Use::None ||
      effect.shader != Shader::Plain) {
    return;
  }
  const Vec2 a = toWindow(box.min), b = toWindow(box.max);
  // Rounds inwards, because a pixel covered in part hides nothing: 10.3 to 20.7 becomes 11 to 20.
  const Box hidden{glm::max(glm::ceil(glm::min(a, b)), scissor.min), glm::min(glm::floor(glm::max(a, b)), scissor.max)};
  if (hidden.IsEmpty()) return;
  frame.occluders.push_back({frame.vertices.size() / 4 - 1, hidden});
}

float Batcher::Admit(const Texture* texture, float area) {
  if (enlarges && area >= leastSharpenedArea && texture && std::ranges::count(frame.enlarged, texture) == 0)
    frame.enlarged.push_back(texture);
  if (batchIsOpen) {
    Batch& batch = frame.batches.back();
    int slot = 0;
    while (slot < batch.textureCount && batch.textures[slot] != texture) ++slot;
    // A texture that is new to the batch ends the search at `textureCount`, so the count grows by
    // one; a known one leaves it as it is. One texture may cover any area, while several must keep
    // to the limits below.
    const int count = std::max(batch.textureCount, slot + 1);
    if (count == 1 ||
        (count <= Batch::kMostTextures && batchArea + area <= mostMixedArea && !NeedsBounds(effect.shader))) {
      batch.textures[slot] = texture;
      batch.textureCount = count;
      ++batch.quadCount;
      batchArea += area;
      return static_cast<float>(slot);
    }
  }
  // The vertices of this quad are not there yet, so their present number divided by four is its
  // index. Callers must append exactly four next.
  frame.batches.push_back({{texture}, 1, frame.vertices.size() / 4, 1, scissor, stencil, effect});
  batchIsOpen = true;
  batchArea = area;
  return 0;
}

}  // namespace engine

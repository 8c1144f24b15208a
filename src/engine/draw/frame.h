#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/math.h"
#include "engine/draw/material.h"

// What the engine hands to the graphics device. Positions are window pixels from the bottom left corner.

namespace engine {

class Texture;

/// A transform of the plane.
struct Affine {
  Vec2 x{1, 0}, y{0, 1}, origin{0};

  Vec2 operator()(Vec2 point) const { return x * point.x + y * point.y + origin; }
  /// What areas are multiplied by; negative for a mirror image.
  float Determinant() const { return x.x * y.y - x.y * y.x; }
  bool operator==(const Affine&) const = default;
};

struct Vertex {
  float x, y, u, v;
  /// Red in the lowest byte, alpha in the highest. Premultiplied, so with an alpha of 0 it adds light: plain and
  /// additive quads can share a batch.
  uint32_t color;
  /// Which of its batch's textures it shows.
  float slot;
};

/// A shader other than the plain one, with what it reads.
struct Effect {
  static constexpr size_t kMostValues = 9;

  Shader shader = Shader::Plain;
  std::array<Vec4, kMostValues> values{};
  /// From the window to the renderer's bounds, as 0 to 1 across and up.
  Affine toBounds;
  /// The part of the texture that the renderer shows, least corner first.
  Box uv;

  bool operator==(const Effect&) const = default;
};

/// Masks mark bits of the stencil; `Inside` draws where any of `bits` is marked, `Outside` where none is.
struct Stencil {
  enum class Use : uint8_t { None, Mark, Inside, Outside };

  Use use = Use::None;
  uint8_t bits = 0;

  bool operator==(const Stencil&) const = default;
};

/// One draw call.
struct Batch {
  static constexpr int kMostTextures = 4;

  /// Null is plain white.
  std::array<const Texture*, kMostTextures> textures{};
  int textureCount = 0;
  size_t firstQuad = 0;
  size_t quadCount = 0;
  Box scissor;
  Stencil stencil;
  Effect effect;
  /// Around its quads, within the scissor.
  Box bounds;

  bool operator==(const Batch&) const = default;
};

struct Frame {
  Vec2 window{0};
  /// Filled with `background`; the rest of the window is border.
  Box viewport;
  Color background;

  /// Four to a quad, in order round it.
  std::vector<Vertex> vertices;
  /// Back to front, the masks before all others.
  std::vector<Batch> batches;
  /// Those that are shown too large for a half-size copy.
  std::vector<const Texture*> enlarged;
  /// The highest `Texture::Revision` among the batches.
  uint64_t revision = 0;
  /// Where it looks different from the frame that was drawn before, as a few boxes of whole pixels that do not overlap:
  /// the whole window when that frame is not known. A device that has kept the last picture need only draw there.
  std::vector<Box> damage;

  /// A quad that hides all that is drawn before it within `box`, of whole pixels.
  struct Occluder {
    size_t quad;
    Box box;
  };
  /// In the order of their quads.
  std::vector<Occluder> occluders;
  /// For each box of damage, the first quad that shows there: those before it are hidden by an occluder. Masks are
  /// always drawn. Missing entries are 0.
  std::vector<size_t> damageFrom;
};

/// The first quad of `batch` that is to be drawn within the damage box of that index.
size_t FirstShownQuad(const Frame& frame, const Batch& batch, size_t damageBox);

/// How many pixels the frame's quads cover where their scissors and the damage let them, each quad counted on its own,
/// and none that an occluder hides: the work of drawing it, besides the clearing.
double FilledPixels(const Frame& frame);

}  // namespace engine

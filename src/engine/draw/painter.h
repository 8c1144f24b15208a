#pragma once

#include <array>

#include "engine/base/math.h"
#include "engine/draw/drawing.h"

namespace engine {

/// What a renderer draws with. Positions are in the renderer's local space; its transform, colour, material and masks
/// are applied for it.
class Painter {
 public:
  struct Corner {
    Vec2 position;
    Vec2 uv;
    Color color;
  };

  virtual ~Painter() = default;

  /// Corners in order round the quad; repeat one for a triangle. A null texture is plain white.
  virtual void Quad(const Texture* texture, const std::array<Corner, 4>& corners) = 0;
  virtual void Rectangle(const Texture* texture, const Box& box, const Box& uv, Color color = {}) = 0;

  /// The rectangle drawn last hides all that lies under it within `box`, in local space: its picture is opaque there.
  virtual void Occlude(const Box& box) {}

  /// How many pixels of the window one local unit covers, for text that is to be sharp.
  virtual float PixelsPerUnit() const = 0;
};

}  // namespace engine

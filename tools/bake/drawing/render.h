#pragma once

#include <optional>
#include <span>

#include "bake/drawing/bitmap.h"
#include "bake/drawing/svg.h"

namespace bake {

/// Markup that is painted in one go.
struct Coat {
  std::string markup;
  /// All of it is of the class "ink", and is given its wobble afterwards.
  bool inked = false;
};

/// Trimmed to what is painted.
struct Rendering {
  Bitmap bitmap;
  /// Where it lies, in the drawing's px.
  Box box;
};

/// Paints coats of a drawing, back to front, as far as they lie within `limit`. Nothing when every pixel is clear.
std::optional<Rendering> Render(const Svg& svg, std::span<const Coat> coats, const Box& limit, int pxPerPixel);

/// Around the shapes themselves, without their strokes.
Box MeasureMark(const Svg& svg, const std::string& markup);

}  // namespace bake

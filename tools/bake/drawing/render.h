#pragma once

#include <optional>

#include "bake/drawing/bitmap.h"
#include "bake/drawing/svg.h"

namespace bake {

/// Trimmed to what is painted.
struct Rendering {
  Bitmap bitmap;
  /// Where it lies, in the drawing's px.
  Box box;
};

/// Paints some of a drawing's markup, as far as it lies within `limit`. Nothing when every pixel is clear.
std::optional<Rendering> Render(const Svg& svg, const std::string& markup, const Box& limit, int pxPerPixel);

/// Around the shapes themselves, without their strokes.
Box MeasureMark(const Svg& svg, const std::string& markup);

}  // namespace bake

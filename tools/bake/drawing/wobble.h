#pragma once

#include "bake/drawing/bitmap.h"

namespace bake {

/// The furthest that the wobble moves a pixel.
inline constexpr int kWobbleReach = 4;

/// The unsteady hand of the class "ink". The filter in style.svg gives the same look to previews and to the ink that
/// cannot be painted apart, but takes ten times as long. `origin` is where the bitmap lies in the drawing, so that
/// neighbouring pictures wobble together.
Bitmap Wobble(const Bitmap& bitmap, Pixel origin);

}  // namespace bake

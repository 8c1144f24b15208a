#pragma once

#include "bake/job.h"

namespace bake {

/// Bakes each NAME.svg into the atlas pages NAME.N.webp and the description NAME.drawing, which `engine::Drawing`
/// reads.
///
/// The description is words and numbers. Lengths are px, y up, around the part's pivot; a box is its two corners.
///
///     view BOX                                   the viewBox as written, y down
///     page PATH
///     part NAME PARENT ACTIVE X Y BOX            the lines that follow belong to it
///     hit BOX
///     picture PAGE UV_BOX SLICE COUNT X Y... O   the slice is four borders; the points are the outline; O is 1
///                                                when no pixel of it lets anything through
void PlanDrawings(Plan& plan);

}  // namespace bake

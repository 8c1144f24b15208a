#pragma once

#include "bake/drawing/element.h"
#include "bake/job.h"
#include "engine/base/math.h"

namespace bake {

using engine::Box;
using engine::Vec2;

inline constexpr std::string_view kHouseStyle = "style.svg";

/// A checked drawing that needs no other file.
struct Svg {
  Element root;
  Box viewBox;
  /// The markup of all that its shapes may refer to: the house style, included files, its own styles and definitions.
  std::string definitions;
};

/// Rejects what the renderer would get wrong without a word.
Svg LoadSvg(const Source& source, const Plan& plan);

/// Whether an element shows where it stands, as opposed to defining something.
bool IsDrawn(const Element& element);

}  // namespace bake

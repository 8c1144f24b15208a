#pragma once

#include "bake/drawing/render.h"

namespace bake {

/// One object of a drawing, as markup that can be rendered without the rest.
struct Cut {
  /// The group or mark; for a run of neighbours without an id, the first of them.
  const Element* element = nullptr;
  bool isRun = false;
  int parent = -1;
  bool active = true;
  bool soft = false;
  /// Each is empty when there is none, and otherwise wrapped in the groups that it stands in.
  std::vector<Coat> paint;
  std::string mark, hit;
};

/// Takes a drawing apart as content/FORMAT.md describes: back to front, parents first.
std::vector<Cut> CutUp(const Svg& svg);

}  // namespace bake

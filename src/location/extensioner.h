#pragma once

#include "location/location_base.h"

namespace location {

struct Extensioner {
  /// Every descendant, active or not, each before its own children.
  static std::vector<Ref<Node>> GetChildren(Ref<Node> root) { return root->Descendants(); }
};

}  // namespace location

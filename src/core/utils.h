#pragma once

#include "core/core.h"
#include "engine/base/random.h"
#include "engine/input/input.h"

namespace core {

struct CommonUtils {
  static bool IsPointerOverUIObject() { return Input::IsPointerOverInterface(); }
};

struct Extensions {
  /// Always into a single cycle, so that of two or more elements none keeps its place.
  template <std::ranges::random_access_range List>
  static void Shuffle(List& list) {
    const auto first = std::ranges::begin(list);
    for (int i = static_cast<int>(std::ranges::size(list)) - 1; i >= 1; --i) {
      std::iter_swap(first + i, first + Random::Range(0, i));
    }
  }
};

}  // namespace core

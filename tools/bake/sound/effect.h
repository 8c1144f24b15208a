#pragma once

#include "recipe.h"
#include "samples.h"

namespace bake {

Signal RenderEffect(const Recipe& recipe);

}  // namespace bake

/*
 * Declares the step that turns a sound recipe into samples.
 */
#pragma once

#include "bake/sound/recipe.h"
#include "bake/sound/samples.h"

namespace bake {

Signal RenderEffect(const Recipe& recipe);

}  // namespace bake

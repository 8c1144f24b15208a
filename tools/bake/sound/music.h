#pragma once

#include <string>

#include "bake/sound/samples.h"

namespace bake {

/// A tune in ABC notation, as a loop unless it has the line `%once`. `path` is for messages.
Signal RenderMusic(const std::string& abc, const std::string& path);

}  // namespace bake

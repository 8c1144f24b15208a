#pragma once

#include "bake/job.h"

namespace bake {

/// Copies the YAML and JSON files that the game reads, and lists the objects, texts, rigs and fonts that they define.
void PlanData(Plan& plan);

/// Copies each system font file that config/fonts.yaml names to fonts/.
void PlanFonts(Plan& plan);

}  // namespace bake

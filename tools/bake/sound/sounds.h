#pragma once

#include "bake/job.h"

namespace bake {

/// Music from `*.abc`, effects from `*.sounds.yaml`, and a murmur for every text with a `voice`.
void PlanSounds(Plan& plan);

}  // namespace bake

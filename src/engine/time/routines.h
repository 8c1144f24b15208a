#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/module.h"
#include "engine/time/waits.h"

namespace engine {

/// Advances the started routines, in the order in which they were started.
class Routines : public Module<Routines> {
 public:
  RoutineHandle Start(Life host, Routine routine, std::string hostName = {});
  void StopAll(Life host);
  void Resume(Phase phase);
  void Clear();

 private:
  static void Step(RoutineRun& run);

  std::vector<std::shared_ptr<RoutineRun>> runs;
};

}  // namespace engine

#pragma once

#include "support/location_stage.h"

namespace test {

class HospitalStage : public LocationStage {
 public:
  /// Plays as far as the corridor, its opening line read.
  void Enter(const std::vector<std::string>& found = {}) {
    Play("Hospital", found);
    SkipTalk();
  }

  static bool IsShown(std::string_view path) { return Find(path)->IsActiveInHierarchy(); }
};

}  // namespace test

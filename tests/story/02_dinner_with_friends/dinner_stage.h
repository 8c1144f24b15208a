#pragma once

#include "support/location_stage.h"

namespace test {

class DinnerStage : public LocationStage {
 public:
  /// Plays as far as the dining room, and opens a close-up there.
  void Open(std::string_view door, const std::vector<std::string>& found = {}) {
    Play("DinnerWithFriends", found);
    Go("to_cafe");
    SkipTalk();
    Touch(door);
    SkipTalk();
  }

  static bool IsShown(std::string_view path) { return Find(path)->IsActiveInHierarchy(); }
};

}  // namespace test

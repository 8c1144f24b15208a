#pragma once

#include "platform/headless/headless_platform.h"

namespace test {

/// From the next start on, the School is the miniature location of tests/content/locations/trial, and the release goes
/// that far.
inline void UseTrialAsSchool(platform::HeadlessPlatform& machine) {
  machine.extraFiles["trial_as_school.scene.yaml"] = "School: {use: trial}";
  machine.indexLines += "Object School trial_as_school.scene.yaml\n";

  const std::string path = "config/game.yaml", key = "lastAvailableLoc: ";
  std::string config = machine.Ports().content->Read(path).value();
  const size_t value = config.find(key) + key.size();
  machine.extraFiles[path] = config.replace(value, config.find('\n', value) - value, "School");
}

}  // namespace test

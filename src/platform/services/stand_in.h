#pragma once

#include <string>

#include "engine/data/settings.h"
#include "engine/time/waits.h"

namespace platform {

/// The base of a stand-in for an outside service: it has a section of the settings, and takes its time to answer.
class StandIn : public engine::Object {
 protected:
  explicit StandIn(std::string section) : section(std::move(section)) {}

  template <class T>
  T Setting(const std::string& key) const {
    return engine::Settings::Read<T>(section + "." + key);
  }

  engine::RealSeconds Delay() const { return engine::RealSeconds(Setting<float>("delay")); }
  /// Runs `answer` after the delay.
  void Later(engine::Action answer) { StartRoutine(Delayed(std::move(answer))); }

 private:
  engine::Routine Delayed(engine::Action answer) {
    co_await Delay();
    answer();
  }

  std::string section;
};

}  // namespace platform

#pragma once

#include <sys/types.h>

#include <vector>

#include "engine/ports/platform.h"

namespace platform {

/// The desktop's clock, language and browser, and what the game asks of the frame loop.
class DesktopSystem : public engine::Calendar, public engine::System {
 public:
  double UnixTime() const override;
  int UtcOffsetAt(double unixTime) const override;

  std::string Language() const override;
  bool OpenLink(std::string_view url) override;
  void KeepScreenAwake(bool keepAwake) override;
  void SetTargetFrameRate(int framesPerSecond) override;
  void RequestAudioFocus() override {}
  void Quit() override { quitRequested = true; }

  int frameRate = kUsualFrameRate;
  bool quitRequested = false;

 private:
  static constexpr int kUsualFrameRate = 60;

  /// Link openers that have not been seen to end.
  std::vector<pid_t> openers;
};

}  // namespace platform

#pragma once

#include "support/item_stage.h"

namespace test {

/// Plays the gates from their opening: the Sheriff's talk with Dalvo, then his own line.
class GatesStage : public ItemStage {
 public:
  void Enter(const std::vector<std::string>& found = {}) {
    Prefs::SetInt(FakeSaver::kCoinsKey, 500);
    Play("Gates", found);
    SkipTalk();
  }
  /// Opens a close-up or a mini-game, and taps its lines away.
  void Open(std::string_view door) {
    Touch(door);
    Wait(0.8);
    SkipTalk();
    Wait(0.3);
  }
  void SwitchSides() {
    Wait(0.5);
    Go("switch_button");
    SkipTalk();
  }
};

}  // namespace test

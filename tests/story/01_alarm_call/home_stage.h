#pragma once

#include "support/item_stage.h"

namespace test {

class HomeStage : public ItemStage {
 public:
  /// Waits for whatever it starts to be said, and taps that away.
  void TouchAndListen(std::string_view path) {
    Touch(path);
    Wait(0.5);
    SkipTalk();
  }
  static bool TakesTouches(std::string_view path) { return Find<ItemInter>(path)->IsInteractionEnabled(); }
  static std::string_view Playing(std::string_view path) { return Find<Rig>(path)->AnimationName(); }
};

}  // namespace test

#pragma once

#include "location/backpack/backpack.h"
#include "support/item_stage.h"

namespace test {

/// Plays the tower, with helpers to reach its places and to use the belt.
class TowerStage : public ItemStage {
 public:
  /// Goes in at the gates; a find inside has opened them.
  void PlayInside(std::vector<std::string> found = {"goggles"}) {
    Play("TheTower", found);
    Go("to_stairs");
    SkipTalk();
  }
  /// Up the mended ladder: a find upstairs has mended it.
  void PlayUpstairs(std::vector<std::string> found = {"headphones"}) {
    PlayInside(found);
    Go("to_room");
    SkipTalk();
  }
  /// Opens a close-up or a mini-game, and taps its first line away.
  void Open(std::string_view door) {
    Touch(door);
    Wait(0.6);
    SkipTalk();
  }
  /// Carries a thing from the belt to a point.
  void Use(std::string_view name, Vec2 point) {
    if (!Find<Backpack>("tower/backpack")->IsShown()) Touch("tower/backpack_button");
    Wait(0.5);
    Carry(fmt::format("{}_carried", name), point);
    Wait(0.6);
  }
};

}  // namespace test

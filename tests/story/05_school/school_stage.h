#pragma once

#include "location/backpack/backpack.h"
#include "support/item_stage.h"

namespace test {

/// Plays the school, with helpers to reach its places.
class SchoolStage : public ItemStage {
 public:
  /// Every hidden object but the clue's part, in the order of the list.
  const std::vector<std::string> everything{"yarn",   "flashlight", "paper_plane", "kite",    "hand_bell", "battery",
                                            "trophy", "eraser",     "cassette",    "balloon", "jar"};

  /// Starts with a find inside, so that the way in is open, and goes in.
  void PlayInside(std::vector<std::string> found = {"eraser"}) {
    Play("School", found);
    Go("vent_enter");
    SkipTalk();
  }
  /// Opens a close-up or a mini-game, and taps its first line away.
  void Open(std::string_view door) {
    Touch(door);
    Wait(0.6);
    SkipTalk();
  }
  /// Closes an open belt first, which covers the switcher.
  void SwitchSides() {
    for (const char* side : {"inside", "outside"}) {
      if (Find<Backpack>(fmt::format("{}/backpack", side))->IsShown()) Touch(fmt::format("{}/backpack_button", side));
    }
    Wait(0.5);
    Go("switch_button");
    SkipTalk();
  }
  /// Carries a thing from the backpack of that side, "inside" or "outside", to a point.
  void Use(std::string_view side, std::string_view name, Vec2 point) {
    if (!Find<Backpack>(fmt::format("{}/backpack", side))->IsShown()) Touch(fmt::format("{}/backpack_button", side));
    Wait(0.5);
    Carry(fmt::format("{}_carried", name), point);
  }
};

}  // namespace test

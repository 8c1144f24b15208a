/*
 * Gives the Robbery tests their common ground: the Sheriff's default skin, the way into the shop,
 * and short questions about items and rigs. Find returns the object by its path, and the helpers
 * ask it directly.
 */
#pragma once

#include "location/backpack/backpack.h"
#include "support/item_stage.h"

namespace test {

class RobberyStage : public ItemStage {
 public:
  RobberyStage() { Service<NarrativeProvider>().SetSkin(CharacterSkin::SheriffDefault); }

  void PlayShop(const std::vector<std::string>& found = {}) {
    Play("Robbery", found);
    Go("to_shop");
    SkipTalk();
  }
  /// Waits for whatever it starts to be said, and taps that away.
  void TouchAndListen(std::string_view path) {
    Touch(path);
    Wait(0.5);
    SkipTalk();
  }
  void OpenBackpack() {
    // The button is touched only while the backpack is hidden, so calling this twice leaves it
    // open.
    if (!Find<Backpack>("main_street/backpack")->IsShown()) Touch("backpack_button");
    Wait(0.6);
  }
  static bool TakesTouches(std::string_view path) { return Find<ItemInter>(path)->IsInteractionEnabled(); }
  static std::string_view Playing(std::string_view path) { return Find<Rig>(path)->AnimationName(); }

  const std::vector<std::string> everything{"whistle", "red_siren",  "clover_pin",       "turtle", "napkin",
                                            "tube",    "calc_error", "fingerprint_card", "glove",  "cash_box"};
};

}  // namespace test

#pragma once

#include "engine/text/label.h"
#include "location/backpack/backpack.h"
#include "location/gestures/click_catcher.h"
#include "support/item_stage.h"

namespace test {

class HermitsStage : public ItemStage {
 public:
  HermitsStage() { Service<NarrativeProvider>().SetSkin(CharacterSkin::SheriffDefault); }

  const Names everything{"trowel",  "film", "horseshoe", "photo",   "notebook",
                         "glasses", "vial", "egg",       "lantern", "honey"};

  void PlayGarden(const Names& found = {}) {
    Play("HermitsHouse", found);
    SkipTalk();
  }
  /// Takes a thing for the backpack: it is held up until a tap, then flies in.
  void Take(std::string_view path) {
    Touch(path);
    Wait(2);
    Tap(Vec2(0, 0));
    Wait(1.2);
  }
  void OpenBackpack() {
    if (!Find<Backpack>("cottage/backpack")->IsShown()) Touch("cottage/backpack_button");
    Wait(0.6);
  }
  void Use(const std::string& name, std::string_view target) {
    OpenBackpack();
    Carry(name + "_carried", Where(target));
    Wait(1);
  }
  /// Plays with the door open, as an object found inside leaves it, and walks in.
  void PlayHouse(Names found = {"vial"}) {
    PlayGarden(found);
    Go("to_house");
    SkipTalk();
  }
  void OpenSafe() {
    Touch("to_safe");
    SkipTalk();
  }
  void Type(std::string_view keys) {
    for (const char key : keys) Touch(fmt::format("key_{}", key));
  }
  static std::string Display() { return Find<Label>("safe_display")->Text(); }
};

}  // namespace test

/*
 * Drives the lab's computer on top of the item stage: AtTheComputer plays as far as the machine
 * and fills comp, after which Type and LogIn press its on-screen keys. OpenBackpack, Use and Take
 * handle the items. Until AtTheComputer has run, comp is unset.
 */
#pragma once

#include "engine/text/label.h"
#include "location/backpack/backpack.h"
#include "story/06_forensic/comp_control.h"
#include "support/item_stage.h"

namespace test {

class LabStage : public ItemStage {
 public:
  const Names everything{"cap",    "umbrella", "number_53", "doughnut",     "magnifier",
                         "report", "tweezers", "badge",     "evidence_bag", "torch"};

  /// Plays with everything found, and stands at the computer once the clue has led the way there.
  void AtTheComputer() {
    Play("Forensic", everything);
    // A failed ASSERT returns from this helper alone, so the test body would go on with comp still
    // unset.
    ASSERT_TRUE(WaitUntil([this] { return loc->clueItem->IsClueActivated && IsTalking(); }));
    SkipTalk();
    Go("to_lab");
    SkipTalk();
    Touch("to_computer");
    SkipTalk();
    comp = Find<story::forensic::CompControl>("computer");
  }
  void Type(std::string_view text) {
    for (const char character : text) {
      // Dot and space have named keys and other characters name their own, so "a.b" touches key_a,
      // key_dot and key_b.
      const std::string key = character == '.'   ? "key_dot"
                              : character == ' ' ? "key_space"
                                                 : fmt::format("key_{}", character);
      Touch(key);
    }
  }
  void LogIn() {
    Touch("power_button");
    Type("biscuit");
    Touch("ok_button");
    SkipTalk();
  }
  void OpenBackpack() {
    if (!Find<Backpack>("laboratory/backpack")->IsShown()) Touch("laboratory/backpack_button");
    Wait(0.5);
  }
  void Use(const std::string& name, std::string_view target) {
    OpenBackpack();
    Carry(name + "_carried", Where(target));
    Wait(1);
  }
  void Take(std::string_view name) {
    Touch(name);
    Wait(2);
    Tap(Vec2(0, 0));
    Wait(1.2);
  }
  int ClueStep() const {
    // The clue's hints are asked for at the index one past the last findable item, and steps are
    // counted from 1.
    return Service<HintsProvider>().GetCurrentStepIndex(loc->LocName(), static_cast<int>(loc->findableItems.size())) +
           1;
  }
  static std::string Shown(std::string_view label) { return Find<Label>(label)->Text(); }

  Ref<story::forensic::CompControl> comp;
};

}  // namespace test

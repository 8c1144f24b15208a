#pragma once

#include <cstdlib>
#include <filesystem>
#include <set>

#include "location/backpack/item_for_backpack.h"
#include "story/new_life/item_clue_new_life.h"
#include "story/new_life/loc_new_life.h"
#include "support/item_stage.h"

namespace test {

/// Plays the den by its top object's name, which is the only way into it.
class NewLifeStage : public ItemStage {
 public:
  static constexpr const char* kName = "NewLife";

  auto Den() const { return loc.As<story::new_life::LocNewLife_>(); }
  static auto Clue() { return Find<story::new_life::ItemClue_NewLife>("clue"); }

  void TouchAndListen(std::string_view path) {
    Touch(path);
    Wait(0.5);
    SkipTalk();
  }
  /// Taps something that flies into the backpack, taps its name away, and waits until it has landed.
  void Take(std::string_view path, const std::function<bool()>& landed) {
    Touch(path);
    for (int turn = 0; turn < 20 && !landed(); ++turn) {
      Wait(0.5);
      if (World::Find("CollectBackpackItemFX")) Tap(Vec2(0, 0));
    }
    EXPECT_TRUE(landed()) << path << " never reached the backpack";
    SkipTalk();
  }
  /// Opens the belt unless it is open, and drags a thing from it onto a target.
  void Use(std::string_view carried, std::string_view target) {
    if (!CanTouch(carried)) Touch("backpack_button");
    Wait(0.6);
    Carry(carried, Where(target));
    Wait(0.3);
  }
  /// The same for a thing of the scene's own.
  void Take(std::string_view path) {
    bool landed = false;
    Find<ItemForBackpack>(path)->OnMoveToBackpackFinished.Add(this, [&landed] { landed = true; });
    Take(path, [&landed] { return landed; });
  }
  void Collect(std::string_view hidden) {
    TouchAndListen(hidden);
    Wait(1.5);
    SkipTalk();
  }
  /// Saves the view as the engine draws it, in the folder that NEW_LIFE_SHOTS names or else a temporary one, so that
  /// a person can look at every screen of a place that no walkthrough can reach. A view of a few flat colours fails.
  void Snap(const std::string& name) {
    namespace fs = std::filesystem;
    const char* asked = std::getenv("NEW_LIFE_SHOTS");
    const fs::path folder = asked ? fs::path(asked) : fs::path(::testing::TempDir()) / "new_life_shots";
    fs::create_directories(folder);
    Step();
    Shot(folder / (name + ".png"));
    const Pixels picture = machine.Photograph();
    std::set<uint32_t> colours;
    for (int y = 0; y < picture.height; y += 4) {
      const uint8_t* row = picture.Row(y);
      for (int x = 0; x < picture.width; x += 4) {
        colours.insert(row[x * 4] << 16 | row[x * 4 + 1] << 8 | row[x * 4 + 2]);
      }
    }
    EXPECT_GT(colours.size(), 200u) << name << " is nearly blank";
  }

  void LoadTheProgram() {
    Go("to_computer");
    SkipTalk();
    Snap("computer");
    Touch("ok_button");
    SkipTalk();
    Wait(1.2);
    Snap("computer_loading");
    ASSERT_TRUE(WaitUntil([this] { return Den()->IsCompAnimFinished(); }, 10));
    SkipTalk();
    Snap("computer_loaded");
    Touch("computer/close_button");
    SkipTalk();
  }
};

}  // namespace test

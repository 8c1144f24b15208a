#pragma once

#include "engine/text/label.h"
#include "location/mini_game/mini_game.h"
#include "support/item_stage.h"

namespace test {

class ArchiveStage : public ItemStage {
 public:
  const Names everything{"stamp", "glasses", "badge",  "spoon", "handcuffs", "cipher",  "film",
                         "pin",   "folder",  "symbol", "photo", "ledger",    "cassette"};

  /// Plays the archive with those objects found, and taps through its opening.
  void Open(const Names& found = {}, int coins = 500) {
    Prefs::SetInt(FakeSaver::kCoinsKey, coins);
    Play("Archive", found);
    SkipTalk();
  }
  /// Past the guard, as the badge leaves it after a restart, and in the reading room once the agent has had her say.
  void InReadingRoom(Names found = {}) {
    found.push_back("badge");
    Open(found);
    Go("to_reading");
    SkipTalk();
  }
  /// In a view of the reading room or the vault, its first line read.
  void At(std::string_view door, Names found = {}) {
    InReadingRoom(std::move(found));
    if (door == "to_painting" || door == "to_safe") {
      Go("to_vault");
      SkipTalk();
    }
    Touch(door);
    SkipTalk();
  }
  static bool IsShown(std::string_view path) { return Find(path)->IsActiveInHierarchy(); }
  static std::string Shown(std::string_view label) { return Find<Label>(label)->Text(); }
  static int Coins() { return Service<ResourceManager>().GetResourceCount(); }
  /// Counts the times the event is raised from here on.
  std::shared_ptr<int> Count(Event<>& event) {
    auto count = std::make_shared<int>(0);
    event.Add(this, [count] { ++*count; });
    return count;
  }
};

}  // namespace test

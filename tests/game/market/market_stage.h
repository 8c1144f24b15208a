#pragma once

#include <unistd.h>

#include <fstream>

#include "core/coins/resource_manager.h"
#include "core/purchases/purchaser.h"
#include "engine/text/label.h"
#include "game/dialogs/dialogs_manager.h"
#include "support/game_stage.h"

namespace test {

/// The real game with 100 coins in the purse, and its event file in a folder of its own.
class MarketStage : public GameStage {
 public:
  using Texts = std::vector<std::string>;

  MarketStage() {
    logFolder = testing::TempDir() + fmt::format("dalvo-market-{}", getpid());
    std::filesystem::create_directories(logFolder);
    UseTrialAsSchool();
  }
  ~MarketStage() override { std::filesystem::remove_all(logFolder); }

  void BootWith(const std::string& settings) {
    machine.settings = settings;
    SaveProgressUpTo(LocName::School);
    Prefs::SetInt(kCoinsKey, 100);
    Boot();
    Wait(2);
  }
  /// Starts again from what is on the disk, whatever the running game had yet to save.
  void Reboot() {
    Restart();
    Boot();
    Wait(2);
  }

  static int StoredCoins() { return Prefs::GetInt(kCoinsKey); }
  static std::string TextOf(std::string_view path) { return Find<Label>(path)->Text(); }
  bool Closes(std::string_view dialog) {
    return WaitUntil([&] { return !IsShown(dialog); }, 5);
  }
  /// Taps once on the coins that are held up, and waits until they have landed.
  void CollectCoins() {
    Require(WaitUntil([] { return IsShown("collect_coins"); }), "No coins are shown");
    Wait(2);
    Tap("collect_coins");
    Require(WaitUntil([] { return !World::Find("collect_coins"); }), "The coins never land");
  }
  /// The store reports a payment that no button of the game started.
  void BuyElsewhere(const std::string& productId) {
    Service<Purchaser>().ProcessPurchase({"elsewhere_" + productId, productId});
  }

  /// One value of every event of that name in the file, oldest first.
  Texts Reported(std::string_view event, std::string_view value) const {
    Texts found;
    std::ifstream file(logFolder / "events.jsonl");
    for (std::string line; std::getline(file, line);) {
      const Json entry = Json::Salvage(line);
      if (entry["event"].AsString() == event) found.push_back(entry["values"][value].AsString());
    }
    return found;
  }

 private:
  static constexpr const char* kCoinsKey = "coins_count_keyCoins";
};

}  // namespace test

#pragma once

#include "game/hud/ui_game_play.h"
#include "platform/services/event_journal.h"
#include "support/game_stage.h"

namespace test {

/// The real game in the trial location, whose row is boot, cup, hat, ring, medal. The hat has three hint steps, the
/// first two with a detailed form.
class HudStage : public GameStage {
 public:
  using Lines = std::vector<std::string>;
  static constexpr int kHat = 2;

  void PlayWith(int coins, const std::string& settings = "ads: {seconds: 0.1}") {
    machine.settings = settings;
    UseTrialAsSchool();
    SaveProgressUpTo(LocName::School);
    Prefs::SetInt(kCoinsKey, coins);
    Boot();
    Service<platform::EventJournal>().OnWritten.Add(this, [this](const Json& entry) {
      const std::string name = entry["event"].AsString();
      if (name.starts_with("hint_")) events.push_back(name + " " + entry["values"].Dump());
    });
    Enter();
  }

  void Enter() {
    loc = Play(LocName::School);
    auto data = loc->LocTextData().hintsData;
    data.at(kHat).hintSteps = {{Words("first"), Words("first in detail")},
                               {Words("second"), Words("second in detail")},
                               {LocalizedString::Named("hintOffer"), {}}};
    SetHints(data);
    Wait(UIGamePlay::STARTING_SCROLL_ITEM_DURATION);
  }
  static void SetHints(const std::vector<HintData>& data) {
    Service<HintsProvider>().InitializeLocationState(LocName::School, static_cast<int>(data.size()), data);
  }
  static void CompleteHatSteps(int count) {
    for (int step = 0; step < count; ++step) Service<HintsProvider>().CompleteStep(LocName::School, kHat, step);
  }

  /// Touches it, and lets the panels come to rest.
  void Use(std::string_view path) {
    Touch(path);
    Wait(1.4);
  }
  void TapOutside() {
    Tap(Vec2(0, 4));
    Wait(0.6);
  }

  /// The hint on the screen; else the name of the panel that is up, or "none".
  static std::string Panel() {
    std::string shown;
    if (IsShown("hint_shown")) shown += Find<Label>("hint_words")->Text();
    for (const char* panel : {"hint_offer", "hint_market"}) shown += IsShown(panel) ? panel : "";
    return shown.empty() ? "none" : shown;
  }
  static int Counter() { return std::stoi(Find<Label>("top_bar/coin_count")->Text()); }
  /// The saved balance, which the counter must agree with.
  static int Coins() {
    EXPECT_EQ(Counter(), Prefs::GetInt(kCoinsKey));
    return Prefs::GetInt(kCoinsKey);
  }

  void CollectCoins() {
    ASSERT_TRUE(WaitUntil([] { return IsShown("collect_coins"); }));
    Wait(2);
    Touch("collect_coins");
    ASSERT_TRUE(WaitUntil([] { return !World::Find("CollectResource_FX"); }));
  }

  Ref<location::Location> loc;
  Lines events;

 private:
  static constexpr const char* kCoinsKey = "coins_count_keyCoins";

  static LocalizedString Words(const std::string& words) {
    return LocalizedString(ParseYaml(fmt::format("{{en: {0}, es: {0}}}", words), "hint"));
  }
};

}  // namespace test

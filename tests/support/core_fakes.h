/*
 * Answers the core's helper interfaces with small objects that a test can read directly. Saved
 * values go through Prefs, so a test can also set them there before the game asks. Ad rewards and
 * coin effects are posted as jobs, so the caller returns before its callback runs and a test has
 * to let a frame pass first.
 */
#pragma once

#include "core/coins/resource_manager.h"
#include "core/helpers.h"
#include "engine/app/jobs.h"

// Plain stand-ins for what the game binds above the core. Each keeps a record of what it was asked.

namespace test {

using namespace core;

class FakeSaver : public IDataSaverHelper {
 public:
  static constexpr const char* kCoinsKey = "coins_count_keyCoins";

  bool IsBackpackTutorialShown() override { return Prefs::GetInt("tutorial_for_backpack") == 1; }
  void SaveBackpackTutorialShown() override { Prefs::SetInt("tutorial_for_backpack", 1); }
  // The resource type is ignored, so every kind of resource shares the one coin key.
  void SaveResource(int count, ResourceType) override { Prefs::SetInt(kCoinsKey, count); }
  int LoadResource(ResourceType, int defaultCount) override { return Prefs::GetInt(kCoinsKey, defaultCount); }
};

/// Rewards in the next frame.
class FakeAds : public IAdsManagerHelper {
 public:
  bool IsRewardedVideoReady() override { return ready; }
  void ShowRewardedVideo(Action onRewarded, Action) override {
    // When no ad is ready neither callback is called and the count stays as it was.
    if (!ready) return;
    ++shown;
    Jobs::Post(std::move(onRewarded));
  }

  bool ready = true;
  int shown = 0;
};

class FakeAnalytics : public IAnalyticsHelper {
 public:
  void LogClueFound_I(LocName loc, const std::string& item) override { Note("clue_found", loc, item); }
  void LogClueActivated_I(LocName loc, const std::string& item) override { Note("clue_activated", loc, item); }
  void LogMiniGameUIAction_I(const std::string& game, const std::string& action, LocName loc) override {
    // The action becomes part of the event's name: "skip" is noted as "mini_game_skip".
    Note("mini_game_" + action, loc, game);
  }
  void LogPurchase_I(LocName loc, const std::string& value) override { Note("purchase", loc, value); }

  /// "clue_found Tutorial flowers"
  std::vector<std::string> events;

 private:
  void Note(const std::string& event, LocName loc, const std::string& detail) {
    events.push_back(fmt::format("{} {} {}", event, EnumName(loc), detail));
  }
};

/// Ends in the next frame, with the counter on the real balance.
class FakeCoinEffect : public Object, public IUI_FXHelper {
 public:
  void ShowAddResourceEffect(int amount, ResourceType, Action onFxFinished) override {
    amounts.push_back(amount);
    Jobs::Post({this, [onFxFinished] {
                  auto& coins = World::AppServices().Resolve<ResourceManager>();
                  // The amount is only recorded, not added; the counter takes the balance as it
                  // stands, before the callback runs.
                  coins.SetResourceForUI(coins.GetResourceCount());
                  onFxFinished();
                }});
  }

  std::vector<int> amounts;
};

class FakeInfoPanel : public IUIInteractionHelper {
 public:
  // A new popup replaces the text and the callback of the one before.
  void ShowInfoPopupPanel(const std::string& infoText, bool, Action OnClosed) override {
    text = infoText;
    onClosed = std::move(OnClosed);
  }
  // Only the text is cleared. The callback is kept and not called, so a test that wants the panel
  // closed calls onClosed itself.
  void HideInfoPanel() override { text.clear(); }

  std::string text;
  Action onClosed;
};

}  // namespace test

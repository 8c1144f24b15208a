#pragma once

#include "location/mini_game/mini_game_market_panel.h"

namespace location {

/// A mini-game's hint, skip and restart buttons: what they cost and when they may be used. A button is shown only
/// while something listens to it.
class MiniGameUI : public Behaviour {
 public:
  static void Describe(Type<MiniGameUI>& type);
  void Construct(ResourceManager& resourceManager, GameConfig& gameConfig, IAnalyticsHelper& analyticsHelper);

  /// What analytics is told.
  void Initialize(std::string gameName, LocName location);
  /// Of the skip and restart buttons.
  void EnableInteraction(bool enable);
  /// Takes the skip and hint buttons away for good, since a won game has nothing left to sell.
  void HidePaidButtons();

  void hintClicked();
  void SkipBtnClicked();
  void restartClicked();

  void UpdateHintState();
  void ShowBuySkipPanel() { marketPanel->Show(false); }
  void HideBuySkipPanel() { marketPanel->Hide(); }

  Event<> OnHintClicked;
  /// Raised only when the player can pay. The coins are taken here.
  Event<> OnSkipClicked;
  Event<> OnRestartClicked;
  /// A hint is free while this answers true.
  Predicate IsHintUsed;
  Event<> OnSkipClickedEvent;
  Event<> OnRestartClickedEvent;
  /// After a skip has been handed to the puzzle and paid for.
  Event<> OnSkipPaid;

 private:
  void OnEnabled() override;
  void OnFrame() override { ShowUsefulButtons(); }
  void ShowUsefulButtons();
  bool CanHint() const { return !isWon && OnHintClicked.HasListeners(); }
  bool CanSkip() const;
  bool CanRestart() const;
  void Report(const std::string& action);

  Ref<ClickCatcher> _hintButton;
  Ref<ClickCatcher> _skipButton;
  Ref<ClickCatcher> _restartButton;
  Ref<MiniGameMarketPanel> marketPanel;
  Ref<Label> skipPriceLabel;
  Ref<Label> hintPriceLabel;
  Ref<Label> hintCountTxt;
  std::string miniGameName = "unknown";
  LocName locationName = LocName::Tutorial;

  Ref<ResourceManager> _resourceManager;
  const GameConfig* _gameConfig = nullptr;
  IAnalyticsHelper* _analyticsHelper = nullptr;
  bool isSkipped = false;
  bool isWon = false;
  /// What was last decided for the hint, skip and restart buttons, so that a scene may hide one in between.
  std::array<bool, 3> offered{true, true, true};
};

}  // namespace location

#pragma once

#include "core/sound/sound_info.h"
#include "game/hints/hint_market_panel.h"

namespace game {

/// Shows the words of a hint, and sells its detailed form or, once its step is done, the next one.
class HintShownPanel : public HintPanelBase {
 public:
  static void Describe(Type<HintShownPanel>& type);

  PanelType panelType() const override { return PanelType::HINT_SHOWN; }
  float bottomPos() const override { return -140; }
  /// Costs nothing. Stays down when there is no such step.
  void Show(LocationRef played, int item, int step, Action onShown = {}) override;

  /// Takes the coins, records the hint and reports it, all at once. False, and nothing is taken, when there is no such
  /// step. The caller has checked the balance.
  bool BuyHint(LocationRef played, int item, int step);

  void OnDetailedButton();
  void OnNextHintButton();
  void SetMessage(std::string_view message) { hintText->SetText(message); }
  void ShowMarketPanelInCurrentContext() {}

  Event<> OnDetailedHintClicked;

 private:
  /// Null, with the reason logged, when there is none.
  const HintStep* FindStep(LocName locName, int item, int step) const;
  void Charge(int cost, LocName locName, int item, int step);
  void ShowMarket();
  void UpdateButtons();

  Ref<HintMarketPanel> marketPanel;
  Ref<Rect> textBgTr;
  Ref<Label> hintText, coinsCountForHintText, coinsCountForDetailedText;
  Ref<Image> markIcon;
  Ref<Node> nextHintButtonCoinsSystem, detailedHintButtonCoinsSystem;
  /// Anchored heights of the text: alone on the panel, and over a button.
  float centerTextPos = 0;
  float topTextPos = 0;
  SoundInfo boughtSound;

  // What is shown.
  LocationRef location;
  int itemIndex = 0;
  int hintStepIndex = 0;
  bool isDetailedUsed = false;
  bool hasDetailedHint = false;
  bool isCurrentStepCompleted = false;
  bool isThisIsLastHint = false;
};

}  // namespace game

#pragma once

#include "engine/text/label.h"
#include "game/hints/hint_panel_base.h"

namespace game {

/// Offers a hint for coins. The controller knows for which item.
class HintButtonPanel : public HintPanelBase {
 public:
  static void Describe(Type<HintButtonPanel>& type);

  PanelType panelType() const override { return PanelType::HINT_BTN; }
  float bottomPos() const override { return -70; }
  void Show(LocationRef location, int itemIndex, int hintStepIndex, Action onShown = {}) override;
  void hintBtnClicked();

  Event<> OnUseHintClicked;

 private:
  void ShowCost();

  Ref<Label> coinsCountForHintText;
};

}  // namespace game

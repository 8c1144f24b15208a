#pragma once

#include "core/purchases/purchaser.h"
#include "engine/text/label.h"
#include "game/hints/hint_panel_base.h"

namespace game {

class AdsManager;

/// Comes up when the coins do not reach for a hint: free ones for an advertisement, or one of two packs.
class HintMarketPanel : public HintPanelBase, public IIAPListener {
 public:
  static void Describe(Type<HintMarketPanel>& type);
  void Construct(Purchaser& purchaser, AdsManager& adsManager, IUI_FXHelper& uiFXHelper);

  PanelType panelType() const override { return PanelType::MARKET; }
  float bottomPos() const override { return -10; }
  void Show(LocationRef location, int itemIndex, int hintStepIndex, Action onShown = {}) override;
  void Hide(Action onHidden = {}) override;

  void CoinsForAdsBtn();
  void BuyCoins_1() { Buy(*coinsData_1); }
  void BuyCoins_2() { Buy(*coinsData_2); }

  void OnIAPInitialized(bool) override { UpdateButtons(); }
  void OnProductPurchased(const IAPData*) override { OnCoinsObtained(); }
  void OnPurchaseFailed(const std::string&, const std::string&) override {}

  /// The player has more coins now.
  Event<> onHintPurchased;

 private:
  void Buy(const IAPData& pack);
  void OnRewarded();
  void OnCoinsObtained();
  void UpdateButtons();

  Ref<Image> freeCoinsBtn, freeCoinsIcon, freeCoinsTextPanel;
  Ref<Button> buyCoins1Btn, buyCoins2Btn;
  Ref<Label> freeCoinsText, buyCoins1Text, buyCoins2Text, buyCoins1PriceText, buyCoins2PriceText;
  Material grayscaleMaterial{Shader::Grayscale};

  Ref<Purchaser> _purchaser;
  Ref<AdsManager> _adsManager;
  IUI_FXHelper* _uiFXHelper = nullptr;
  const IAPData* coinsData_1 = nullptr;
  const IAPData* coinsData_2 = nullptr;

  /// For the report of a reward, which may come when the location is gone.
  LocName loc = LocName::Tutorial;
  std::string itemName;
};

}  // namespace game

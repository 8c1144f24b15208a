/*
 * Offers more coins, either for watching an advertisement or in one of two packs from the store,
 * and keeps its buttons in step with what is available. Show subscribes to the store and to two
 * sources of news about advertisements, and Hide drops the same three subscriptions. Both ways to
 * get coins end in OnCoinsObtained, which refreshes the buttons and raises onHintPurchased. The
 * reward for an advertisement is added here, while for a purchase this class only passes on the
 * news.
 */
#include "game/hints/hint_market_panel.h"

#include "game/ads/ads_manager.h"
#include "game/ads/rewarded_time_manager.h"
#include "game/analytics/analytics_logger.h"
#include "game/dialogs/dialogs_manager.h"

namespace game {

void HintMarketPanel::Describe(Type<HintMarketPanel>& type) {
  type.Base<HintPanelBase>().Inject(&HintMarketPanel::Construct);
  type.Required("freeCoinsBtn", &HintMarketPanel::freeCoinsBtn)
      .Required("freeCoinsIcon", &HintMarketPanel::freeCoinsIcon)
      .Required("freeCoinsTextPanel", &HintMarketPanel::freeCoinsTextPanel)
      .Required("freeCoinsText", &HintMarketPanel::freeCoinsText)
      .Required("buyCoins1Btn", &HintMarketPanel::buyCoins1Btn)
      .Required("buyCoins2Btn", &HintMarketPanel::buyCoins2Btn)
      .Required("buyCoins1Text", &HintMarketPanel::buyCoins1Text)
      .Required("buyCoins2Text", &HintMarketPanel::buyCoins2Text)
      .Required("buyCoins1PriceText", &HintMarketPanel::buyCoins1PriceText)
      .Required("buyCoins2PriceText", &HintMarketPanel::buyCoins2PriceText)
      .Field("grayscaleMaterial", &HintMarketPanel::grayscaleMaterial);
  type.Handler("CoinsForAdsBtn", &HintMarketPanel::CoinsForAdsBtn)
      .Handler("BuyCoins_1", &HintMarketPanel::BuyCoins_1)
      .Handler("BuyCoins_2", &HintMarketPanel::BuyCoins_2);
}
REGISTER_COMPONENT(HintMarketPanel);

void HintMarketPanel::Construct(Purchaser& purchaser, AdsManager& adsManager, IUI_FXHelper& uiFXHelper) {
  _purchaser = purchaser;
  _adsManager = adsManager;
  _uiFXHelper = &uiFXHelper;
  coinsData_1 = purchaser.GetDataByType(MarketName::Coin_1);
  coinsData_2 = purchaser.GetDataByType(MarketName::Coin_3);
  // Checked once here, because the code below dereferences both pointers without a test.
  Require(coinsData_1 && coinsData_2, "The product table lacks a pack that the hints' market sells");
}

void HintMarketPanel::Show(LocationRef location, int itemIndex, int hintStepIndex, Action onShown) {
  loc = location->LocName();
  itemName = _hintsProvider->GetHintData(itemIndex).itemName;
  AnalyticsLogger::logHintMarketOpened(loc, itemName);
  HintPanelBase::Show(location, itemIndex, hintStepIndex, std::move(onShown));

  freeCoinsText->SetText(std::to_string(_gameConfig->coinsCountForRewarded));
  buyCoins1Text->SetText(std::to_string(coinsData_1->value));
  buyCoins2Text->SetText(std::to_string(coinsData_2->value));
  // Called directly as well, since the subscriptions below only tell of later changes.
  UpdateButtons();

  _purchaser->RegisterListener(this);
  _adsManager->OnRewardedLoaded.Add(this, &HintMarketPanel::UpdateButtons);
  RewardedTimeManager::shared->OnRewardedBecameAvailable.Add(this, &HintMarketPanel::UpdateButtons);
}

void HintMarketPanel::Hide(Action onHidden) {
  _purchaser->RemoveListener(this);
  _adsManager->OnRewardedLoaded.Remove(this);
  RewardedTimeManager::shared->OnRewardedBecameAvailable.Remove(this);
  HintPanelBase::Hide(std::move(onHidden));
}

void HintMarketPanel::UpdateButtons() {
  // Grey is only a look: the button still takes clicks, and CoinsForAdsBtn then explains that
  // there is no advertisement.
  const Material look = _adsManager->AreFreeCoinsAvailable() ? Material() : grayscaleMaterial;
  for (const auto& image : {freeCoinsBtn, freeCoinsIcon, freeCoinsTextPanel}) image->material = look;

  const bool isStoreReady = _purchaser->isInitialized();
  buyCoins1Btn->SetInteractable(isStoreReady);
  buyCoins2Btn->SetInteractable(isStoreReady);
  // Prices are asked for only once the store is ready. Until then the labels keep their text, and
  // OnIAPInitialized brings control back here.
  if (!isStoreReady) return;
  buyCoins1PriceText->SetText(_purchaser->GetPriceForID(coinsData_1->idAndroid));
  buyCoins2PriceText->SetText(_purchaser->GetPriceForID(coinsData_2->idAndroid));
}

void HintMarketPanel::CoinsForAdsBtn() {
  if (!IsShown) return;
  if (_adsManager->AreFreeCoinsAvailable()) {
    _adsManager->ShowRewardedVideo({this, &HintMarketPanel::OnRewarded}, "HintsMarketPanel");
  } else {
    DialogsManager::ShowNoRewardedDialog();
  }
}

// The panel lasts as long as the scene, so this pays whether or not it is still up.
void HintMarketPanel::OnRewarded() {
  AnalyticsLogger::logHintMarketAction(std::string(EnumName(loc)), itemName, "rewarded");
  const int coins = _gameConfig->coinsCountForRewarded;
  // Added before the effect starts, because CollectFX_Invoker finishes by setting the displayed
  // count to the real one.
  _resourceManager->AddResource(coins);
  _uiFXHelper->ShowAddResourceEffect(coins, ResourceType::Coins, {});
  // Marked as used before OnCoinsObtained, so that its refresh of the buttons comes after the
  // change.
  RewardedTimeManager::shared->RewardedAdUsed();
  OnCoinsObtained();
}

void HintMarketPanel::Buy(const IAPData& pack) {
  // The outcome does not come back here but through the IIAPListener methods, for as long as the
  // panel is registered.
  if (IsShown) _purchaser->BuyProduct(pack.idAndroid);
}

void HintMarketPanel::OnCoinsObtained() {
  UpdateButtons();
  onHintPurchased.Invoke();
}

}  // namespace game

/*
 * Offers coins for a watched ad or for one of two purchases. While enabled, the panel listens to
 * the store and the ad service, and their news refreshes its labels and buttons. Buy sets
 * IsPurchaseProcessing, which UpdateInteraction reads to lock the three buttons; the store's
 * answer or disabling the panel clears it. The ad's reward goes straight to the resource manager,
 * and the panel adds only the effect.
 */
#include "location/mini_game/mini_game_market_panel.h"

#include "location/gestures/click_catcher.h"

namespace location {

void MiniGameMarketPanel::Describe(Type<MiniGameMarketPanel>& type) {
  using Self = MiniGameMarketPanel;
  type.Inject(&Self::Construct).Field("icons", &Self::icons).Required("valueRewardedLabel", &Self::valueRewardedLabel);
  type.Required("valueBuy_1_Label", &Self::valueBuy_1_Label).Required("valueBuy_2_Label", &Self::valueBuy_2_Label);
  type.Required("price1Label", &Self::price1Label).Required("price2Label", &Self::price2Label);
  type.Required("rewardedBtn", &Self::rewardedBtn);
  type.Required("buySkipBtn_1", &Self::buySkipBtn_1).Required("buySkipBtn_2", &Self::buySkipBtn_2);
  type.Handler("FreeResourceClicked", &Self::FreeResourceClicked);
  type.Handler("Buy_1_Clicked", &Self::Buy_1_Clicked).Handler("Buy_2_Clicked", &Self::Buy_2_Clicked);
}
REGISTER_COMPONENT(MiniGameMarketPanel);

void MiniGameMarketPanel::Construct(ResourceManager& resourceManager, Purchaser& purchaser, GameConfig& gameConfig,
                                    IAdsManagerHelper& adsManagerHelper, IUI_FXHelper& collectFXHelper) {
  _resourceManager = resourceManager;
  _purchaser = purchaser;
  _gameConfig = &gameConfig;
  _adsManagerHelper = &adsManagerHelper;
  _collectFXHelper = &collectFXHelper;
}

// Registered only while enabled; OnDisabled undoes both.
void MiniGameMarketPanel::OnEnabled() {
  _purchaser->RegisterListener(this);
  _adsManagerHelper->OnRewardedAdLoaded.Add(this, &MiniGameMarketPanel::UpdateInteraction);
}

void MiniGameMarketPanel::OnDisabled() {
  // The store's answer will not be heard from here on.
  IsPurchaseProcessing = false;
  _purchaser->RemoveListener(this);
  _adsManagerHelper->OnRewardedAdLoaded.Remove(this);
}

void MiniGameMarketPanel::Show(bool /*isPanelForSkip*/) {
  node->SetActive(true);
  for (const auto& icon : icons) icon->sprite = _gameConfig->coinsIcons;
  // Prices are read again on each showing, since the store may have become ready in between.
  UpdatePanel();
}

const IAPData& MiniGameMarketPanel::Pack(MarketName name) const {
  const IAPData* row = _purchaser->GetDataByType(name);
  // A missing row is an error, so callers use the reference without a test.
  if (!row) throw Error("the product table lacks " + EnumName(name));
  return *row;
}

void MiniGameMarketPanel::UpdatePanel() {
  const IAPData &first = Pack(BUY_1_TYPE_COINS), &second = Pack(BUY_2_TYPE_COINS);
  price1Label->SetText(_purchaser->GetPriceForID(first.idAndroid));
  price2Label->SetText(_purchaser->GetPriceForID(second.idAndroid));
  valueRewardedLabel->SetText(fmt::format("x{}", _gameConfig->coinsCountForRewarded));
  // A pack of 500 is shown as x500.
  valueBuy_1_Label->SetText(fmt::format("x{}", first.value));
  valueBuy_2_Label->SetText(fmt::format("x{}", second.value));
  UpdateInteraction();
}

void MiniGameMarketPanel::UpdateInteraction() {
  rewardedBtn->EnableInteraction(_adsManagerHelper->IsRewardedVideoReady() && !IsPurchaseProcessing);
  // Buying needs the store, the ad button does not; a running purchase shuts both.
  const bool canBuy = _purchaser->isInitialized() && !IsPurchaseProcessing;
  buySkipBtn_1->EnableInteraction(canBuy);
  buySkipBtn_2->EnableInteraction(canBuy);
}

void MiniGameMarketPanel::FreeResourceClicked() {
  // The ad may have gone since the button was last updated.
  if (!_adsManagerHelper->IsRewardedVideoReady()) return;
  // Owned by the coins, so that they are granted even when the location has gone by then.
  const auto reward = [panel = Ref(this), coins = _resourceManager, count = _gameConfig->coinsCountForRewarded] {
    coins->AddResource(count);
    if (panel) panel->ShowReward();
  };
  _adsManagerHelper->ShowRewardedVideo({_resourceManager, reward}, {});
}

void MiniGameMarketPanel::ShowReward() {
  // The coins have been added by now; this is only the effect.
  _collectFXHelper->ShowAddResourceEffect(_gameConfig->coinsCountForRewarded, ResourceType::Coins, {});
  Hide();
}

void MiniGameMarketPanel::Buy(MarketName name) {
  if (!_purchaser->isInitialized()) return;
  const std::string& id = Pack(name).idAndroid;
  // The store is not asked for what it does not sell, and so would never answer.
  const Product* product = _purchaser->GetProductByID(id);
  // Set before BuyProduct, so that an answer given within that call can clear it and the update
  // afterwards sees the final state.
  IsPurchaseProcessing = product && product->availableToPurchase;
  _purchaser->BuyProduct(id);
  UpdateInteraction();
}

void MiniGameMarketPanel::OnIAPInitialized(bool isSuccess) {
  // Prices and buy buttons depend on the store, so both are refreshed once it is ready.
  if (isSuccess) UpdatePanel();
}

void MiniGameMarketPanel::OnProductPurchased(const IAPData* productData) {
  IsPurchaseProcessing = false;
  if (!productData) return;
  Hide();
  UpdateInteraction();
}

void MiniGameMarketPanel::OnPurchaseFailed(const std::string& productId, const std::string& /*failureReason*/) {
  Log::Info("OnPurchaseFailed for id: {}", productId);
  // The panel stays open, and the purchase no longer locks its buttons, so the player can try
  // again.
  IsPurchaseProcessing = false;
  UpdateInteraction();
}

}  // namespace location

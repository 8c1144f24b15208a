/*
 * Runs the market dialog: its product rows, the free coins for a video and the row of the current
 * special offer. The first Show collects the rows, and every Show registers for store, offer and
 * video events, most of which lead to UpdateUI. Hide ends the store and video registrations and
 * calls the callback given to Show. Offer events are followed until the market is destroyed, so a
 * row can appear or go while the dialog is hidden.
 */
#include "game/market/market.h"

#include "game/ads/rewarded_time_manager.h"
#include "game/dialogs/dialogs_manager.h"
#include "game/market/price_texts.h"
#include "game/save/data_local_saver.h"
#include "game/utils/utils.h"

namespace game {
namespace {

/// The first row of that kind that sells the product.
template <class Row>
Ref<Row> FindRow(const std::vector<Ref<MarketItem>>& rows, MarketName product) {
  for (const Ref<MarketItem>& row : rows) {
    // Both tests must pass: a row that sells the product but is of another class is skipped and
    // the search goes on.
    if (row->IAPData.itemName == product && row.As<Row>()) return row.As<Row>();
  }
  return {};
}

}  // namespace

void Market::Describe(Type<Market>& type) {
  type.Inject(&Market::Construct);
  type.Required("freeCoinsBg", &Market::freeCoinsBg)
      .Required("freeCoinsIcon", &Market::freeCoinsIcon)
      .Required("freeCoinsButton", &Market::freeCoinsButton)
      .Required("freeCoinsPriceLabel", &Market::freeCoinsPriceLabel)
      .Required("freeCoinsValueText", &Market::freeCoinsValueText)
      .Required("rewardedIcon", &Market::rewardedIcon)
      .Field("grayscaleMaterial", &Market::grayscaleMaterial)
      .Field("freeActivePriceColor", &Market::freeActivePriceColor)
      .Field("freeDisablePriceColor", &Market::freeDisablePriceColor)
      .Field("freeDisableIconColor", &Market::freeDisableIconColor);
  type.Handler("Hide", &Market::Hide).Handler("ShowRewardedVideoForCoin", &Market::ShowRewardedVideoForCoin);
  type.Check([](Market& market) {
    // Show uses this row without a null test, so a market that lacks it is refused here.
    Require(bool(FindRow<MarketItem>(market.node->GetAllInChildren<MarketItem>(), MarketName::REMOVE_ADS)),
            "a Market needs a row for REMOVE_ADS");
  });
}
REGISTER_COMPONENT(Market);

void Market::Construct(AdsManager& adsManager, Purchaser& purchaser, ResourceManager& resourceManager,
                       const GameConfig& gameConfig, IUI_FXHelper& uiFXHelper, PurchaseHandler& purchaseHandler) {
  _adsManager = adsManager;
  _purchaser = purchaser;
  _resourceManager = resourceManager;
  _gameConfig = &gameConfig;
  _uiFXHelper = &uiFXHelper;
  _purchaseHandler = purchaseHandler;
}

void Market::Show(Action onMarketClosed) {
  // Done once only, as a second pass would subscribe to every row again. It must come before the
  // search below, which reads the collected rows.
  if (!std::exchange(isInitialized, true)) {
    CollectItems();
    RewardedTimeManager::shared->OnRewardedBecameAvailable.Add(this, &Market::UpdateUI);
  }
  FindRow<MarketItem>(items, MarketName::REMOVE_ADS)->node->SetActive(!DataLocalSaver::IsAdsRemoved());
  freeCoinsValueText->SetText(CoinCountText(_gameConfig->coinsCountForRewarded));
  onClosed = std::move(onMarketClosed);
  node->SetActive(true);

  _purchaser->RegisterListener(this);
  SpecialOffersSystem::shared->RegisterListener(this);
  _adsManager->OnRewardedLoaded.Add(this, &Market::UpdateUI);
  UpdateUI();
}

void Market::Hide() {
  // Before the first Show there is nothing registered and no callback to run.
  if (!isInitialized) return;
  _adsManager->OnRewardedLoaded.Remove(this);
  _purchaser->RemoveListener(this);
  node->SetActive(false);
  // The callback leaves the member before it runs, so one that shows the market again can store a
  // new callback without this call wiping it.
  std::exchange(onClosed, {})();
}

void Market::OnDestroyed() {
  if (SpecialOffersSystem::shared) SpecialOffersSystem::shared->RemoveListener(this);
}

void Market::CollectItems() {
  items = node->GetAllInChildren<MarketItem>();
  for (const Ref<MarketItem>& item : items) item->OnClicked.Add(this, &Market::OnClicked);
}

void Market::OnClicked(const IAPData& data) {
  // The SHOW_AD row is not bought from the store; its video starts in ShowRewardedVideoForCoin.
  if (data.itemName != MarketName::SHOW_AD) _purchaser->BuyProduct(data.idAndroid);
}

void Market::UpdateUI() {
  for (const Ref<MarketItem>& item : items) {
    // Rows cannot be pressed until the store is ready. The free coins below depend on the
    // advertisements alone.
    item->EnableInteraction(_purchaser->isInitialized());
    item->UpdateItem(_purchaser->GetProductByID(item->IAPData.idAndroid));
  }
  MakeFreeButtonActive(_adsManager->AreFreeCoinsAvailable());
}

// Changes only the look. The button still takes presses when grey, and ShowRewardedVideoForCoin
// then answers with a dialog.
void Market::MakeFreeButtonActive(bool isActive) {
  for (const Ref<Image>& image : {freeCoinsBg, freeCoinsIcon, freeCoinsButton->node->Get<Image>()}) {
    image->material = isActive ? Material() : grayscaleMaterial;
  }
  rewardedIcon->color = isActive ? Color{1, 1, 1, 1} : freeDisableIconColor;
  freeCoinsPriceLabel->color = isActive ? freeActivePriceColor : freeDisablePriceColor;
}

void Market::ShowRewardedVideoForCoin() {
  if (_adsManager->AreFreeCoinsAvailable()) {
    _adsManager->ShowRewardedVideo(Reward(), "Market");
  } else {
    DialogsManager::ShowNoRewardedDialog();
  }
}

Action Market::Reward() {
  // The purse, the effects and the amount are captured apart from the market, so paying does not
  // need it. The amount is fixed when the video is asked for.
  return {_resourceManager, [market = Ref<Market>(this), purse = _resourceManager, effects = _uiFXHelper,
                             coins = _gameConfig->coinsCountForRewarded] {
            purse->AddResource(coins);
            // The market may have been destroyed while the video played, so it is tested before
            // each use.
            if (market) market->UpdateUI();
            RewardedTimeManager::shared->RewardedAdUsed();
            effects->ShowAddResourceEffect(coins, ResourceType::Coins, {});
            if (market) market->Hide();
          }};
}

void Market::OnActivated(MarketName name) {
  const auto row = FindRow<MarketItemSpecialOffer>(items, name);
  // An offer that has no row here is ignored, and the current row, if there is one, stays as it
  // is.
  if (!row) return;
  row->showItem(true);
  curSpecialOfferItem = row;
}

void Market::OnTimeTicked(int secondsLeft) {
  if (!curSpecialOfferItem) return;
  curSpecialOfferItem->UpdateTimer(Utils::ConvertSecondsToHumanReadableTime(secondsLeft, true, true));
}

void Market::OnFinished() {
  // The row is forgotten as it is hidden, so a late tick finds nothing to update.
  if (const auto row = std::exchange(curSpecialOfferItem, {})) row->showItem(false);
}

}  // namespace game

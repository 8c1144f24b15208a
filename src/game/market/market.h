#pragma once

#include "core/coins/resource_manager.h"
#include "core/config/game_config.h"
#include "game/ads/ads_manager.h"
#include "game/dialogs/popup_ui.h"
#include "game/market/market_item.h"
#include "game/market/purchase_handler.h"
#include "game/market/special_offers_system.h"

namespace game {

/// The dialog that sells coins and the removal of advertisements, and gives coins for a video. Any purchase closes it.
class Market : public Behaviour, public IPopupUI, public IIAPListener, public ISpecialOfferListener {
 public:
  static void Describe(Type<Market>& type);
  void Construct(AdsManager& adsManager, Purchaser& purchaser, ResourceManager& resourceManager,
                 const GameConfig& gameConfig, IUI_FXHelper& uiFXHelper, PurchaseHandler& purchaseHandler);

  void Show(Action onMarketClosed) override;
  void Show(bool, Action onMarketClosed) override { Show(std::move(onMarketClosed)); }
  void Hide() override;
  /// Says so when there is no video to show.
  void ShowRewardedVideoForCoin();

  void OnIAPInitialized(bool) override { UpdateUI(); }
  void OnProductPurchased(const IAPData*) override { Hide(); }
  void OnPurchaseFailed(const std::string&, const std::string&) override { UpdateUI(); }

  void OnActivated(MarketName name) override;
  void OnTimeTicked(int secondsLeft) override;
  void OnFinished() override;

 private:
  void OnDestroyed() override;

  void CollectItems();
  void OnClicked(const IAPData& data);
  void UpdateUI();
  void MakeFreeButtonActive(bool isActive);
  /// What to do once a video has been watched. It pays even if the market is gone by then.
  Action Reward();

  Ref<Image> freeCoinsBg, freeCoinsIcon, rewardedIcon;
  Ref<Button> freeCoinsButton;
  Ref<Label> freeCoinsPriceLabel, freeCoinsValueText;
  Material grayscaleMaterial{Shader::Grayscale};
  Color freeActivePriceColor, freeDisablePriceColor, freeDisableIconColor;

  Ref<Purchaser> _purchaser;
  Ref<AdsManager> _adsManager;
  Ref<ResourceManager> _resourceManager;
  Ref<PurchaseHandler> _purchaseHandler;
  IUI_FXHelper* _uiFXHelper = nullptr;
  const GameConfig* _gameConfig = nullptr;

  bool isInitialized = false;
  Action onClosed;
  std::vector<Ref<MarketItem>> items;
  Ref<MarketItemSpecialOffer> curSpecialOfferItem;
};

}  // namespace game

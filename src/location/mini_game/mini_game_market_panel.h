#pragma once

#include "core/coins/resource_manager.h"
#include "core/config/game_config.h"
#include "core/purchases/purchaser.h"
#include "engine/text/label.h"
#include "location/location_base.h"

namespace location {

class ClickCatcher;

/// Opens when the player is short of coins in a mini-game, and offers an advertisement and two packs.
class MiniGameMarketPanel : public Behaviour, public IIAPListener {
 public:
  static constexpr MarketName BUY_1_TYPE_COINS = MarketName::Coin_1;
  static constexpr MarketName BUY_2_TYPE_COINS = MarketName::Coin_3;

  static void Describe(Type<MiniGameMarketPanel>& type);
  void Construct(ResourceManager& resourceManager, Purchaser& purchaser, GameConfig& gameConfig,
                 IAdsManagerHelper& adsManagerHelper, IUI_FXHelper& collectFXHelper);

  void Show(bool isPanelForSkip);
  void Hide() { node->SetActive(false); }
  bool IsPanelShown() const { return node->IsActive(); }
  void UpdatePanel();
  void UpdateInteraction();

  void FreeResourceClicked();
  /// A pack's coins are granted by the game's purchase handling, not here.
  void Buy_1_Clicked() { Buy(BUY_1_TYPE_COINS); }
  void Buy_2_Clicked() { Buy(BUY_2_TYPE_COINS); }

  void OnIAPInitialized(bool isSuccess) override;
  void OnProductPurchased(const IAPData* productData) override;
  void OnPurchaseFailed(const std::string& productId, const std::string& failureReason) override;

  /// From a request that reached the store until its answer, or until the panel hides.
  bool IsPurchaseProcessing = false;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  const IAPData& Pack(MarketName name) const;
  void Buy(MarketName name);
  void ShowReward();

  std::vector<Ref<SpriteRenderer>> icons;
  Ref<Label> valueRewardedLabel, valueBuy_1_Label, valueBuy_2_Label;
  Ref<Label> price1Label, price2Label;
  Ref<ClickCatcher> rewardedBtn, buySkipBtn_1, buySkipBtn_2;

  Ref<ResourceManager> _resourceManager;
  IAdsManagerHelper* _adsManagerHelper = nullptr;
  Ref<Purchaser> _purchaser;
  const GameConfig* _gameConfig = nullptr;
  IUI_FXHelper* _collectFXHelper = nullptr;
};

}  // namespace location

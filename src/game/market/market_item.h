#pragma once

#include "core/purchases/purchaser.h"
#include "engine/text/label.h"
#include "game/game_base.h"

namespace game {

/// A row of the market: one product, and the button that buys it.
class MarketItem : public Behaviour {
 public:
  static void Describe(Type<MarketItem>& type);
  void Construct(Purchaser& p) { purchaser = p; }

  void OnFirstFrame() override;
  virtual void updateLocalizedTexts() {}
  /// Null while the store does not know the product.
  virtual void UpdateItem(const Product* product);

  void clicked() { OnClicked.Invoke(IAPData); }
  void EnableInteraction(bool enable) { buyButton->SetInteractable(enable); }

  core::IAPData IAPData;
  Ref<Button> buyButton;
  Ref<Label> priceText;
  Event<const core::IAPData&> OnClicked;

 protected:
  Ref<Purchaser> purchaser;
};

/// A pack of coins, which shows only how many.
class MarketItemSmall : public MarketItem {
 public:
  static void Describe(Type<MarketItemSmall>& type);
  void OnFirstFrame() override;

  Ref<Label> valueText;
};

/// A row with the product's title and description.
class MarketItemLarge : public MarketItem {
 public:
  static void Describe(Type<MarketItemLarge>& type);
  void OnFirstFrame() override;
  void updateLocalizedTexts() override;
  /// Shows or hides the row's parent, so such a row needs a parent of its own.
  virtual void showItem(bool isShown);

  Ref<Label> title, description;
};

class MarketItemSpecialOffer : public MarketItemLarge {
 public:
  static void Describe(Type<MarketItemSpecialOffer>& type);
  void UpdateItem(const Product* product) override;
  void UpdateTimer(const std::string& text) { timerText->SetText(text); }

  Ref<Label> timerText, oldPriceText, iconCountText;
  std::string offerTitleName;
};

}  // namespace game

#pragma once

#include "core/coins/resource_manager.h"
#include "core/purchases/purchaser.h"
#include "engine/text/label.h"
#include "game/dialogs/dialogs_manager.h"

namespace game {

/// A pack of coins at a lower price. The first press on its close button only asks whether the player is sure.
class OneTimeOfferDialog : public DialogOnWire, public IOfferDialog, public IIAPListener {
 public:
  static void Describe(Type<OneTimeOfferDialog>& type);
  void Construct(Purchaser& purchaser, ResourceManager& resourceManager, IUI_FXHelper& uiFXHelper);

  void SetPurchaseData(MarketName offerType, MarketName oldPriceType) override;
  using DialogOnWire::Hide;
  using DialogOnWire::Show;
  void Show(Action onClosed) override;
  void Hide() override;
  void OnBuyButtonClicked();

  void OnIAPInitialized(bool) override {}
  void OnProductPurchased(const IAPData* productData) override;
  void OnPurchaseFailed(const std::string&, const std::string&) override {}

 private:
  void OnEnabled() override { _purchaser->RegisterListener(this); }
  void OnDisabled() override { _purchaser->RemoveListener(this); }

  void AskIfSure();
  void Report(const std::string& action) const;

  Ref<Image> _areYouSurePopUp;
  Ref<Label> newPriceText, oldPriceText, coinsCountText;

  Ref<Purchaser> _purchaser;
  Ref<ResourceManager> _resourceManager;
  IUI_FXHelper* _uiFXHelper = nullptr;
  /// Rows of the purchaser's table, or null: the offer, and the pack whose price is struck through.
  const IAPData* _newIAPData = nullptr;
  const IAPData* _oldIAPData = nullptr;
  /// What the buy button buys: the offer.
  const IAPData* data = nullptr;
  int _hideDialogClickCount = 0;
  bool _canHide = false;
};

}  // namespace game

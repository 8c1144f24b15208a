/*
 * Declares a dialog that fills in its price when shown, starts a purchase from its button and
 * closes itself once its own product is delivered.
 */
#pragma once

#include "core/purchases/purchaser.h"
#include "engine/text/label.h"
#include "game/dialogs/dialog_on_wire.h"

namespace game {

/// Offers to do away with the advertisements between locations, right after one of them.
class RemoveAdsDialog : public DialogOnWire, public IIAPListener {
 public:
  static void Describe(Type<RemoveAdsDialog>& type);
  void Construct(Purchaser& p) { purchaser = p; }

  using DialogOnWire::Hide;
  using DialogOnWire::Show;
  void Show(Action onClosed) override;
  void Hide() override;
  void OnBuyButtonClicked();

  void OnIAPInitialized(bool) override {}
  void OnProductPurchased(const IAPData* productData) override;
  void OnPurchaseFailed(const std::string&, const std::string&) override {}

 private:
  // Covers a dialog that is disabled without `Hide`, which would otherwise stay on the purchaser's
  // list.
  void OnDisabled() override { purchaser->RemoveListener(this); }

  IAPData removeAdsData;
  Ref<Label> priceText;
  Ref<Purchaser> purchaser;
};

}  // namespace game

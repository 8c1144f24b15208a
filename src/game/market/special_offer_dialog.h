#pragma once

#include "core/helpers.h"
#include "engine/text/label.h"
#include "game/market/special_offers_system.h"

namespace game {

/// Presents the offer that `SpecialOffersSystem` is running.
class SpecialOfferDialog : public Behaviour, public ISpecialOfferListener, public IIAPListener {
 public:
  /// The animator's clips. The one that hides ends in `onHidingFinishedEvent`.
  static constexpr const char* ShowP = "show";
  static constexpr const char* HideP = "hide";

  static void Describe(Type<SpecialOfferDialog>& type);
  void Construct(Purchaser& purchaser, IUI_FXHelper& uiFXHelper);

  void Show();
  void Hide();
  void buyClicked();
  void onHidingFinishedEvent() { node->SetActive(false); }

  void OnActivated(MarketName name) override;
  void OnTimeTicked(int) override {}
  void OnFinished() override { node->SetActive(false); }

  void OnIAPInitialized(bool) override {}
  void OnProductPurchased(const IAPData* productData) override;
  void OnPurchaseFailed(const std::string&, const std::string&) override {}

 private:
  void OnDisabled() override;

  Ref<Button> darkBgCloseButton;
  Ref<Label> priceText, fakePrice, valueText;
  Ref<Animator> animator;

  Ref<Purchaser> _purchaser;
  IUI_FXHelper* _uiFXHelper = nullptr;
  /// A row of the purchaser's table; null until an offer is announced.
  const IAPData* data = nullptr;
};

}  // namespace game

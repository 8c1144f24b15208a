/*
 * Runs the dialog for a single discounted pack of coins, from its price texts to the purchase and
 * the closing. SetPurchaseData comes before Show, since the buy button and the reports need its
 * data. The first Hide drops in a question, and a later one closes the dialog once the question
 * has come to rest. A purchase of the offer skips the question and closes at once.
 */
#include "game/market/one_time_offer_dialog.h"

#include <numbers>

#include "game/analytics/analytics_logger.h"
#include "game/market/price_texts.h"

namespace game {
namespace {

constexpr float kQuestionSeconds = 1.5f;

/// From 0 to 1 on a spring that swings once a second, which is far softer than `Ease::OutElastic`.
float Spring(float progress) {
  // Makes the end exact: the formula alone would give about 1.001 at progress 1.
  if (progress >= 1) return 1;
  // At a third of the way, half a second in, the cosine is -1 and the result is about 1.1, so the
  // motion overshoots by a tenth before it settles.
  return 1 - std::exp2(-10 * progress) * std::cos(2 * std::numbers::pi_v<float> * progress * kQuestionSeconds);
}

}  // namespace

void OneTimeOfferDialog::Describe(Type<OneTimeOfferDialog>& type) {
  type.Base<DialogOnWire>().Inject(&OneTimeOfferDialog::Construct);
  type.Required("_areYouSurePopUp", &OneTimeOfferDialog::_areYouSurePopUp)
      .Required("newPriceText", &OneTimeOfferDialog::newPriceText)
      .Required("oldPriceText", &OneTimeOfferDialog::oldPriceText)
      .Required("coinsCountText", &OneTimeOfferDialog::coinsCountText);
  type.Handler("OnBuyButtonClicked", &OneTimeOfferDialog::OnBuyButtonClicked);
}
REGISTER_COMPONENT(OneTimeOfferDialog);

void OneTimeOfferDialog::Construct(Purchaser& purchaser, ResourceManager& resourceManager, IUI_FXHelper& uiFXHelper) {
  _purchaser = purchaser;
  _resourceManager = resourceManager;
  _uiFXHelper = &uiFXHelper;
}

void OneTimeOfferDialog::SetPurchaseData(MarketName offerType, MarketName oldPriceType) {
  data = _newIAPData = _purchaser->GetDataByType(offerType);
  _oldIAPData = _purchaser->GetDataByType(oldPriceType);
  newPriceText->SetText(_newIAPData ? _newIAPData->PriceS() : "...");
  oldPriceText->SetText(_oldIAPData ? _oldIAPData->PriceS() : "");
  coinsCountText->SetText(_newIAPData ? CoinCountText(_newIAPData->value) : "");
}

void OneTimeOfferDialog::Show(Action onClosed) {
  DialogOnWire::Show(false, std::move(onClosed));
  // Report reads the data, so an offer missing from the purchaser's table is shown without being
  // reported.
  if (data) Report("Show");
}

void OneTimeOfferDialog::Hide() {
  if (_hideDialogClickCount == 0) {
    _hideDialogClickCount = 1;
    AskIfSure();
  } else if (_canHide) {
    DialogOnWire::Hide();
  }
}

void OneTimeOfferDialog::AskIfSure() {
  const Ref<Node> question = _areYouSurePopUp->node;
  const Vec2 rest = question->LocalPosition();
  // The top edge of the dialog's own box, shifted into the space of dialogTr: a top of 400 with
  // dialogTr at 50 gives 350.
  const float topY = node->box.max.y - dialogTr->node->LocalPosition().y;
  const auto place = [=](float progress) {
    question->SetLocalPosition(Vec2(rest.x, std::lerp(topY, rest.y, Spring(progress))));
  };
  // Placed at the top before it is made active, so it is not seen at its resting place first.
  place(0);
  question->SetActive(true);
  // The easing is linear because Spring already shapes the motion.
  tween::Value(this, 0.f, 1.f, kQuestionSeconds, place).Ease(Ease::Linear).OnComplete(this, [this] {
    _canHide = true;
  });
}

void OneTimeOfferDialog::OnBuyButtonClicked() {
  Log::Info("Data == null: {}", data ? "False" : "True");
  if (!data) return;
  Report("BuyClicked");
  // The dialog stays open while the store works; OnProductPurchased closes it, and a failed
  // purchase leaves it as it is.
  _purchaser->BuyProduct(data->idAndroid);
}

void OneTimeOfferDialog::OnProductPurchased(const IAPData* productData) {
  if (!data || !productData) return;
  Log::Info("data.ID: {}", data->ID());
  Log::Info("product.definition.id: {}", productData->ID());
  // The store reports purchases of other products too, and those must not close this offer.
  if (productData->ID() != data->ID()) return;

  _uiFXHelper->ShowAddResourceEffect(data->value, ResourceType::Coins, {});
  _canHide = true;
  // Together with _canHide this sends Hide straight to closing, even if the question was never
  // asked.
  _hideDialogClickCount = 1;
  Hide();
}

void OneTimeOfferDialog::Report(const std::string& action) const {
  AnalyticsLogger::LogActionInDialog("OTO_" + EnumName(data->itemName), action);
}

}  // namespace game

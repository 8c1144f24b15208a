/*
 * Gives each dialog a static entry point that pairs an asset key with a type. Simple dialogs go
 * through `ShowDialog`; those that need data pass a `fill` callback to `LoadDialog`, which runs it
 * between loading and showing. When the dialog closes, its asset is released and then the caller's
 * callback runs. The info panel differs: `_infoPanel` remembers the one on screen, so that a new
 * text can reuse it.
 */
#include "game/dialogs/dialogs_manager.h"

#include "game/dialogs/error_info_dialog.h"
#include "game/dialogs/facebook_dialog.h"
#include "game/dialogs/language/locale_dialog.h"
#include "game/dialogs/no_connection_screen.h"
#include "game/dialogs/part_completed_dialog.h"
#include "game/dialogs/popup_info_panel.h"
#include "game/dialogs/rate_dialog.h"
#include "game/dialogs/settings_dialog.h"

namespace game {

void DialogsManager::ShowSettingDialog(DialogCallback<SettingsDialog> OnDialogClosed) {
  // The dialog's type is deduced from the callback. `ShowDialog` checks that it derives from
  // `IPopupUI`, which needs the full class, so a new dialog's header must be included above.
  ShowDialog(SETTINGS_DIALOG_KEY, std::move(OnDialogClosed));
}

void DialogsManager::ShowLocaleDialog(DialogCallback<LocaleDialog> OnDialogClosed) {
  ShowDialog(LOCALE_DIALOG_KEY, std::move(OnDialogClosed));
}

void DialogsManager::ShowRateDialog(DialogCallback<RateDialog> OnDialogClosed) {
  ShowDialog(RATE_DIALOG_KEY, std::move(OnDialogClosed));
}

void DialogsManager::ShowFacebookDialog(DialogCallback<FacebookDialog> OnDialogClosed) {
  ShowDialog(FACEBOOK_DIALOG_KEY, std::move(OnDialogClosed));
}

// The callback gets the base type, from which `DalvoPromoDialog` derives.
void DialogsManager::ShowDalvoPromoDialog(DialogCallback<PartCompletedDialog> OnDialogClosed) {
  ShowDialog(FIND_DALVO_PROMO_DIALOG_KEY, std::move(OnDialogClosed));
}

void DialogsManager::ShowNoConnectionPopup(DialogCallback<NoConnectionScreen> OnDialogClosed) {
  ShowDialog(NO_CONNECTION_POPUP, std::move(OnDialogClosed));
}

void DialogsManager::ShowNoRewardedDialog(DialogCallback<DialogOnWire> OnDialogClosed) {
  ShowDialog(NO_REWARDED_AVAILABLE_DIALOG_KEY, std::move(OnDialogClosed));
}

void DialogsManager::ShowErrorDialog(std::string errorMessage, DialogCallback<ErrorInfoDialog> OnDialogClosed) {
  // Copies the message, because the dialog may finish loading after this function has returned.
  const auto fill = [=](Ref<ErrorInfoDialog> dialog) { dialog->SetInfoMessage(errorMessage); };
  shared->LoadDialog<ErrorInfoDialog>(ERROR_DIALOG_KEY, std::move(OnDialogClosed), {shared, fill});
}

void DialogsManager::ShowPartCompletedDialog(PartInfo partInfo, DialogCallback<PartCompletedDialog> OnDialogClosed) {
  ShowPartDialog(std::move(partInfo), /*isComplete=*/true, std::move(OnDialogClosed));
}

void DialogsManager::ShowComingSoonDialog(PartInfo partInfo, DialogCallback<PartCompletedDialog> OnDialogClosed) {
  ShowPartDialog(std::move(partInfo), /*isComplete=*/false, std::move(OnDialogClosed));
}

// Both variants use the same asset, and `isComplete` tells the dialog which one to present.
void DialogsManager::ShowPartDialog(PartInfo partInfo, bool isComplete,
                                    DialogCallback<PartCompletedDialog> OnDialogClosed) {
  const auto fill = [=](Ref<PartCompletedDialog> dialog) { dialog->SetupForPartCompletion(partInfo, isComplete); };
  shared->LoadDialog<PartCompletedDialog>(PART_COMPLETED_KEY, std::move(OnDialogClosed), {shared, fill});
}

void DialogsManager::ShowMarketDialog(Action OnDialogClosed) {
  // The type is spelled out because it cannot be deduced from a braced list. The wrapper drops the
  // dialog, so the caller's action also runs when loading fails, with nothing to tell the two
  // cases apart.
  ShowDialog<IPopupUI>(MARKET_DIALOG_KEY, {shared, [OnDialogClosed](Ref<IPopupUI>) { OnDialogClosed(); }});
}

void DialogsManager::ShowRemoveAdsDialog(DialogCallback<DialogOnWire> OnDialogClosed) {
  ShowDialog(REMOVE_ADS_DIALOG_KEY, std::move(OnDialogClosed));
}

void DialogsManager::ShowOneTimeOfferDialog(MarketName offerType, MarketName oldPriceType,
                                            DialogCallback<DialogOnWire> OnDialogClosed) {
  const auto fill = [=](Ref<DialogOnWire> dialog) {
    // The asset must carry a component that is both a `DialogOnWire` and an `IOfferDialog`. The
    // products are set before `Show`, so the prices are known when the board drops.
    dialog.As<IOfferDialog>()->SetPurchaseData(offerType, oldPriceType);
  };
  shared->LoadDialog<DialogOnWire>(ONE_TIME_OFFER_DIALOG_KEY, std::move(OnDialogClosed), {shared, fill});
}

void DialogsManager::ShowInfoPanel(std::string info, bool enableCloseButton,
                                   DialogCallback<PopupInfoPanel> OnDialogClosed) {
  const auto show = [=](Ref<PopupInfoPanel> panel) {
    shared->ShowPanel(panel, info, enableCloseButton, OnDialogClosed);
  };
  // A panel on screen gets the text directly, with no second load. Otherwise `show` runs as the
  // loaded callback, and so before the panel's own `Show`.
  if (shared->_infoPanel) {
    show(shared->_infoPanel);
  } else {
    shared->LoadDialog<PopupInfoPanel>(INFO_PANEL_POPUP, OnDialogClosed, {shared, show});
  }
}

void DialogsManager::HideInfoPanel() {
  // The reference is cleared before the panel hides, so a text requested meanwhile loads a new
  // panel and is not written to the one that is leaving. With no panel up, nothing happens.
  if (const Ref<PopupInfoPanel> panel = std::exchange(shared->_infoPanel, {})) panel->Hide();
}

void DialogsManager::ShowPanel(Ref<PopupInfoPanel> panel, const std::string& info, bool enableCloseButton,
                               DialogCallback<PopupInfoPanel> OnDialogClosed) {
  _infoPanel = panel;
  // Forgotten before the callback, which may well show the next text.
  const auto closed = [=, this] {
    // The comparison keeps a newer panel registered when an older one reports that it has closed.
    if (_infoPanel == panel) _infoPanel = nullptr;
    OnDialogClosed(panel);
  };
  panel->ShowPanel(info, enableCloseButton, {this, closed});
}

}  // namespace game

#include "game/dialogs/dialogs_manager.h"

#include "game/dialogs/popup_info_panel.h"

namespace game {

void DialogsManager::ShowNoRewardedDialog(DialogCallback<DialogOnWire> OnDialogClosed) {
  ShowDialog(NO_REWARDED_AVAILABLE_DIALOG_KEY, std::move(OnDialogClosed));
}

void DialogsManager::ShowMarketDialog(Action OnDialogClosed) {
  ShowDialog<IPopupUI>(MARKET_DIALOG_KEY, {shared, [OnDialogClosed](Ref<IPopupUI>) { OnDialogClosed(); }});
}

void DialogsManager::ShowRemoveAdsDialog(DialogCallback<DialogOnWire> OnDialogClosed) {
  ShowDialog(REMOVE_ADS_DIALOG_KEY, std::move(OnDialogClosed));
}

void DialogsManager::ShowOneTimeOfferDialog(MarketName offerType, MarketName oldPriceType,
                                            DialogCallback<DialogOnWire> OnDialogClosed) {
  const auto fill = [=](Ref<DialogOnWire> dialog) {
    dialog.As<IOfferDialog>()->SetPurchaseData(offerType, oldPriceType);
  };
  shared->LoadDialog<DialogOnWire>(ONE_TIME_OFFER_DIALOG_KEY, std::move(OnDialogClosed), {shared, fill});
}

void DialogsManager::ShowInfoPanel(std::string info, bool enableCloseButton,
                                   DialogCallback<PopupInfoPanel> OnDialogClosed) {
  const auto show = [=](Ref<PopupInfoPanel> panel) {
    shared->ShowPanel(panel, info, enableCloseButton, OnDialogClosed);
  };
  if (shared->_infoPanel) {
    show(shared->_infoPanel);
  } else {
    shared->LoadDialog<PopupInfoPanel>(INFO_PANEL_POPUP, OnDialogClosed, {shared, show});
  }
}

void DialogsManager::HideInfoPanel() {
  if (const Ref<PopupInfoPanel> panel = std::exchange(shared->_infoPanel, {})) panel->Hide();
}

void DialogsManager::ShowPanel(Ref<PopupInfoPanel> panel, const std::string& info, bool enableCloseButton,
                               DialogCallback<PopupInfoPanel> OnDialogClosed) {
  _infoPanel = panel;
  // Forgotten before the callback, which may well show the next text.
  const auto closed = [=, this] {
    if (_infoPanel == panel) _infoPanel = nullptr;
    OnDialogClosed(panel);
  };
  panel->ShowPanel(info, enableCloseButton, {this, closed});
}

}  // namespace game

#pragma once

#include "core/config/game_config.h"
#include "core/loading/asset_factory.h"
#include "core/purchases/iap_data.h"
#include "game/dialogs/dialog_on_wire.h"

namespace game {

class ErrorInfoDialog;
class FacebookDialog;
class LocaleDialog;
class NoConnectionScreen;
class PartCompletedDialog;
class PopupInfoPanel;
class RateDialog;
class SettingsDialog;

/// A dialog that is told what to sell before it is shown.
class IOfferDialog {
 public:
  virtual ~IOfferDialog() = default;
  /// `oldPriceType` is the product whose price is shown struck through.
  virtual void SetPurchaseData(MarketName offerType, MarketName oldPriceType) = 0;
};

/// Loads a dialog when it is asked for, shows it, and releases it when it has closed. Bind it eagerly.
///
///     DialogsManager::ShowSettingDialog({this, [this](auto) { Unlock(); }});
///
/// The callback runs once, after the release. If the dialog cannot be loaded, the error is logged and the callback
/// runs with no dialog.
class DialogsManager : public Object {
 public:
  template <class T>
  using DialogCallback = Callback<Ref<T>>;

  static constexpr const char* MARKET_DIALOG_KEY = "MarketDialog";
  static constexpr const char* SETTINGS_DIALOG_KEY = "SettingDialog";
  static constexpr const char* LOCALE_DIALOG_KEY = "LocalDialog";
  static constexpr const char* RATE_DIALOG_KEY = "RateDialog";
  static constexpr const char* ERROR_DIALOG_KEY = "ErrorInfoDialog";
  static constexpr const char* PART_COMPLETED_KEY = "PartCompletedDialog";
  static constexpr const char* PART_4_COMING_KEY = "CommingSoonDialog";
  static constexpr const char* FIND_DALVO_PROMO_DIALOG_KEY = "FindDalvoPromoDialog";
  static constexpr const char* FACEBOOK_DIALOG_KEY = "FacebookDialog";
  static constexpr const char* REMOVE_ADS_DIALOG_KEY = "RemoveAdsDialog";
  static constexpr const char* ONE_TIME_OFFER_DIALOG_KEY = "OneTimeOfferDialog";
  static constexpr const char* NO_REWARDED_AVAILABLE_DIALOG_KEY = "NoRewardedAvailableDialog";
  static constexpr const char* NO_CONNECTION_POPUP = "NoConnectionPopup";
  static constexpr const char* INFO_PANEL_POPUP = "InfoPanel";

  DialogsManager() { shared = this; }
  void Construct(AssetFactory& assetFactory) { _assetFactory = assetFactory; }

  static void ShowSettingDialog(DialogCallback<SettingsDialog> OnDialogClosed = {});
  static void ShowLocaleDialog(DialogCallback<LocaleDialog> OnDialogClosed = {});
  static void ShowRateDialog(DialogCallback<RateDialog> OnDialogClosed = {});
  static void ShowFacebookDialog(DialogCallback<FacebookDialog> OnDialogClosed = {});
  static void ShowDalvoPromoDialog(DialogCallback<PartCompletedDialog> OnDialogClosed = {});
  static void ShowNoRewardedDialog(DialogCallback<DialogOnWire> OnDialogClosed = {});
  /// A toast, which never calls back.
  static void ShowNoConnectionPopup(DialogCallback<NoConnectionScreen> OnDialogClosed = {});
  static void ShowErrorDialog(std::string errorMessage, DialogCallback<ErrorInfoDialog> OnDialogClosed = {});
  static void ShowPartCompletedDialog(PartInfo partInfo, DialogCallback<PartCompletedDialog> OnDialogClosed = {});
  static void ShowComingSoonDialog(PartInfo partInfo, DialogCallback<PartCompletedDialog> OnDialogClosed = {});

  static void ShowMarketDialog(Action OnDialogClosed = {});
  static void ShowRemoveAdsDialog(DialogCallback<DialogOnWire> OnDialogClosed = {});
  static void ShowOneTimeOfferDialog(MarketName offerType, MarketName oldPriceType,
                                     DialogCallback<DialogOnWire> OnDialogClosed = {});

  /// At the bottom. While a panel is up, it takes the new text.
  static void ShowInfoPanel(std::string info, bool enableCloseButton,
                            DialogCallback<PopupInfoPanel> OnDialogClosed = {});
  /// Without the callback.
  static void HideInfoPanel();
  /// False before the application's dialogs are there, as while consent is asked for.
  static bool IsReady() { return bool(shared); }

  template <std::derived_from<IPopupUI> T>
  static void ShowDialog(const std::string& addressableKey, DialogCallback<T> OnDialogClosed = {}) {
    shared->LoadDialog<T>(addressableKey, std::move(OnDialogClosed));
  }

  /// `OnDialogLoaded` fills the dialog in before it is shown.
  template <std::derived_from<IPopupUI> T>
  void LoadDialog(const std::string& assetKey, DialogCallback<T> OnDialogClosed,
                  DialogCallback<T> OnDialogLoaded = {}) {
    const auto show = [=, this](Ref<T> dialog, const std::string& error) {
      if (!dialog) {
        Log::Error("The dialog {} failed to load: {}", assetKey, error);
        OnDialogClosed({});
        return;
      }
      OnDialogLoaded(dialog);
      const Ref<Node> instance = dialog.template As<Component>()->node;
      static_cast<IPopupUI&>(*dialog).Show({this, [=, this] {
                                              _assetFactory->ReleaseAsset(assetKey, instance);
                                              OnDialogClosed(dialog);
                                            }});
    };
    _assetFactory->LoadAsset<T>(assetKey, {this, show});
  }

 private:
  static void ShowPartDialog(PartInfo partInfo, bool isComplete, DialogCallback<PartCompletedDialog> OnDialogClosed);
  void ShowPanel(Ref<PopupInfoPanel> panel, const std::string& info, bool enableCloseButton,
                 DialogCallback<PopupInfoPanel> OnDialogClosed);

  static inline Ref<DialogsManager> shared;

  Ref<AssetFactory> _assetFactory;
  Ref<PopupInfoPanel> _infoPanel;
};

}  // namespace game

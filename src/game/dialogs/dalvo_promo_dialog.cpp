/*
 * Shows a promotion on the dropping board and sends the player to a store. `Show` picks the
 * buttons, and both button handlers end in `OpenStore`, which logs, saves, opens the link and
 * closes the board.
 */
#include "game/dialogs/dalvo_promo_dialog.h"

#include "game/analytics/analytics_logger.h"
#include "game/save/data_local_saver.h"
#include "game/social/social_network_manager.h"

namespace game {
namespace {

constexpr const char* kNameInAnalytics = "DalvoPromoDialog";

}  // namespace

void DalvoPromoDialog::Describe(Type<DalvoPromoDialog>& type) {
  using Self = DalvoPromoDialog;
  type.Base<PartCompletedDialog>().Inject(&Self::Construct);
  type.Field("itemsToEnableForAndroid", &Self::itemsToEnableForAndroid);
  type.Field("itemsToEnableForIOS", &Self::itemsToEnableForIOS);
  type.Handler("GooglePlayBtnClicked", &Self::GooglePlayBtnClicked);
  type.Handler("AppStoreBtnClicked", &Self::AppStoreBtnClicked);
}
REGISTER_COMPONENT(DalvoPromoDialog);

void DalvoPromoDialog::Show(Action onClosed) {
  // Names the base class so as to pass over any `Show` of `PartCompletedDialog` and not call
  // itself.
  DialogOnWire::Show(std::move(onClosed));
  for (const Ref<Node>& item : itemsToEnableForIOS) item->SetActive(false);
  // Runs second, so an item that stands in both lists ends up active.
  for (const Ref<Node>& item : itemsToEnableForAndroid) item->SetActive(true);
  AnalyticsLogger::LogActionInDialog(kNameInAnalytics, "show");
}

void DalvoPromoDialog::OpenStore(const std::string& action, const std::string& link) {
  AnalyticsLogger::LogActionInDialog(kNameInAnalytics, action);
  // Saved before the link is opened, since that can send the game to the background.
  DataLocalSaver::SaveStoreOpened();
  SocialNetworkManager::OpenUrl(link);
  Hide();
}

}  // namespace game

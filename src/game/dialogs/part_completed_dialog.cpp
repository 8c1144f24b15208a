/*
 * Fills one layout in two ways, for a finished part or for one still to come. The public setup
 * stores a copy of the part and sets the icon, then hands over to one of two private methods. The
 * button handlers use the stored copy to name the part in analytics.
 */
#include "game/dialogs/part_completed_dialog.h"

#include "game/analytics/analytics_logger.h"
#include "game/social/social_network_manager.h"

namespace game {

void PartCompletedDialog::Describe(Type<PartCompletedDialog>& type) {
  using Self = PartCompletedDialog;
  type.Base<DialogOnWire>().Needs<SocialNetworkManager>();
  type.Field("locationIcon", &Self::locationIcon).Field("titleText", &Self::titleText);
  type.Field("partOverText", &Self::partOverText).Field("partReadyText", &Self::partReadyText);
  type.Handler("OnFacebookClicked", &Self::OnFacebookClicked).Handler("OnInstagramClicked", &Self::OnInstagramClicked);
}
REGISTER_COMPONENT(PartCompletedDialog);
REGISTER_COMPONENT(Part_1_OverDialog);

void PartCompletedDialog::SetupForPartCompletion(const PartInfo& info, bool isDialogComplete) {
  _partInfo = info;
  locationIcon->sprite = info.packIcon;
  // The call with one argument picks the private overload, so this is no recursion. Only that
  // branch logs that the dialog was shown.
  isDialogComplete ? SetupForPartCompletion(info) : SetupForComingSoon(info);
}

void PartCompletedDialog::SetupForPartCompletion(const PartInfo& info) {
  partOverText->SetText(info.partOverText);
  partReadyText->SetText(info.partReadyText);
  // The text is set in any case, but is seen only when the next part is ready.
  partReadyText->node->SetActive(info.isNextPartReady);
  AnalyticsLogger::LogPartCompletedDialogShown(info.partType);
}

void PartCompletedDialog::SetupForComingSoon(const PartInfo& info) {
  // Each text moves up one label here: partOverText goes into the title and partReadyText into the
  // label below, which leaves the third label unused and hidden.
  titleText->SetText(info.partOverText);
  partOverText->SetText(info.partReadyText);
  partReadyText->node->SetActive(false);
}

void PartCompletedDialog::OnFacebookClicked() {
  SocialNetworkManager::OpenFacebookPage();
  // Without an earlier setup there is no part to log, but the page still opens and the dialog
  // still closes.
  if (_partInfo) AnalyticsLogger::logFacebookButtonClicked(_partInfo->partType);
  Hide();
}

void PartCompletedDialog::OnInstagramClicked() {
  SocialNetworkManager::OpenInstagramPage();
  if (_partInfo) AnalyticsLogger::logInstagramButtonClicked(_partInfo->partType);
  Hide();
}

}  // namespace game

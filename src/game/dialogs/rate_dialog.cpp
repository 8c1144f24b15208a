/*
 * Resets the stars as the dialog opens, and drops them in one after another once the show
 * animation has finished.
 */
#include "game/dialogs/rate_dialog.h"

#include "game/save/data_local_saver.h"
#include "game/social/social_network_manager.h"

namespace game {
namespace {

constexpr float kSecondsBetweenStars = 0.1f;

}  // namespace

void RateDialog::Describe(Type<RateDialog>& type) {
  type.Base<DialogOnWire>().Inject(&RateDialog::Construct);
  type.Field("stars", &RateDialog::stars).Handler("RateClicked", &RateDialog::RateClicked);
  type.AfterLoad([](RateDialog& dialog) {
    // Stars listed in the data keep their order; only an empty list is filled from the children.
    if (dialog.stars.empty()) dialog.stars = dialog.node->GetAllInChildren<RateStar>();
  });
}
REGISTER_COMPONENT(RateDialog);

void RateDialog::Show(Action onClosed) {
  DialogOnWire::Show(false, std::move(onClosed));
  for (const Ref<RateStar>& star : stars) star->SetUp();
}

void RateDialog::OnShowAnimationFinished() {
  for (size_t i = 0; i < stars.size(); ++i) {
    // Star 0 starts at once and star 4 after 0.4 seconds. Only the last one goes on pulsing.
    stars.at(i)->ShowUp(kSecondsBetweenStars * static_cast<float>(i), /*loopPulse=*/i + 1 == stars.size());
  }
}

void RateDialog::RateClicked() {
  // The press itself counts as a rating, whatever the player then does on the page.
  DataLocalSaver::SaveGameRated();
  SocialNetworkManager::OpenUrl(_gameConfig->AndroidRatingURI);
  Hide();
}

}  // namespace game

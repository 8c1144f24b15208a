/*
 * Pays coins for a visit to the Facebook page. Pressing the button stores one flag and opens the
 * page; the next resume or first frame finds that flag without the second one and pays. Both flags
 * are kept in Prefs, so a reward still due survives a restart.
 */
#include "game/social/facebook_test.h"

#include "game/social/social_network_manager.h"

namespace game {

void FacebookTest::Describe(Type<FacebookTest>& type) {
  type.Inject(&FacebookTest::Construct).Needs<SocialNetworkManager>();
  type.Handler("OnJoinAndGetHintButtonClicked", &FacebookTest::OnJoinAndGetHintButtonClicked)
      .Handler("GetHint", &FacebookTest::GetHint);
}
REGISTER_COMPONENT(FacebookTest);

void FacebookTest::Construct(ResourceManager& resourceManager, const GameConfig& gameConfig) {
  _resourceAbTestFacade = resourceManager;
  _gameConfig = &gameConfig;
}

void FacebookTest::OnJoinAndGetHintButtonClicked() {
  // Stored before the browser takes over, so the visit counts even if the game is closed
  // meanwhile.
  Prefs::SetInt(JOIN_PRESSED, 1);
  SocialNetworkManager::OpenFacebookPage();
}

void FacebookTest::GetHint() {
  Prefs::SetInt(HINT_RECEIVED, 1);
  _resourceAbTestFacade->AddResource(_gameConfig->coinsCountForRewarded);
}

void FacebookTest::OnAppPause(bool isPaused) {
  if (!isPaused) RewardIfDue();
}

void FacebookTest::RewardIfDue() {
  if (Prefs::HasKey(JOIN_PRESSED) && !Prefs::HasKey(HINT_RECEIVED)) GetHint();
}

}  // namespace game

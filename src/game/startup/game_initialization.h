#pragma once

#include "core/coins/resource_manager.h"
#include "core/config/game_config.h"
#include "core/loading/loading_screen.h"
#include "engine/services/analytics.h"
#include "game/startup/attribution_initializer.h"

namespace game {

class AdsManager;
class AnalyticsControl;

/// The start scene's one job: asks for consent, starts the outside services, and goes on to the intro on the first run
/// and to the main scene ever after. Nothing here times out.
class GameInitialization : public Behaviour {
 public:
  static constexpr const char* IS_CUT_SCENE_SHOW = "is_cut_scene_shown";

  static void Describe(Type<GameInitialization>& type);
  void Construct(AdsManager& adsManager, const GameConfig& gameConfig, ResourceManager& resourceManager,
                 AnalyticsControl& analyticsControl, AdConsent& consent, Analytics& analytics);

  /// Asks the advertising provider's consent framework, and hands the outcome to the analytics service.
  Routine CheckGDPR();
  void SetAnalyticsConsent(bool analytics, bool adStorage, bool adUserData, bool adPersonalization);
  void SetAnalyticsConsent(bool canUseAnalytics, bool canRequestAds);
  void Retry();

  /// Signs in and merges the cloud's record into the saved progress. No cloud is connected yet, so nothing starts it.
  Routine SetUpGooglePlayServices();

 private:
  void OnFirstFrame() override { StartRoutine(Run()); }

  Routine Run();
  Routine GatherConsent();
  Routine StartOutsideServices();
  Routine OpenNextScene();

  void ConsentInfoUpdateCallback(const std::optional<ConsentError>& error);
  void OnConsentFormDismissed(const std::optional<ConsentError>& error);
  /// What holds when the player has not just been asked.
  bool HasStandingConsent() const;
  void FinishGDPR(bool isGranted);

  Ref<LoadingScreen> loadingScreen;
  Ref<AttributionInitializer> attributionInitializer;
  bool isATTCompleted = false;
  bool isGDPRFinished = false;

  Ref<AdsManager> _adsManager;
  const GameConfig* _gameConfig = nullptr;
  Ref<ResourceManager> _resourceManager;
  Ref<AnalyticsControl> _analyticsControl;
  AdConsent* _consent = nullptr;
  Analytics* _analytics = nullptr;
};

}  // namespace game

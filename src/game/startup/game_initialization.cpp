/*
 * Runs the start scene as one routine: analytics first, then consent, then ads and attribution,
 * and finally the next scene. Each stage is awaited, so a later one can rely on what the earlier
 * one settled. The consent services answer through callbacks, which set the flags isGDPRFinished
 * and isATTCompleted that the routine polls. A callback path that leaves its flag unset would hold
 * the start for good.
 */
#include "game/startup/game_initialization.h"

#include "engine/app/engine.h"
#include "engine/content/scenes.h"
#include "engine/text/locale.h"
#include "game/ads/ads_manager.h"
#include "game/analytics/analytics_control.h"
#include "game/consent/user_consent_manager.h"
#include "game/save/data_local_saver.h"
#include "game/social/cloud_save.h"
#include "game/startup/main_thread_dispatcher.h"
#include "game/utils/utils.h"

namespace game {
namespace {

// An index into the list that Start() sets: 0 is StartScene, 1 IntroScene and 2 MainScene.
// Reordering that list means changing this number.
constexpr int kIntroScene = 1;

const char* TrueOrFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

void GameInitialization::Describe(Type<GameInitialization>& type) {
  type.Inject(&GameInitialization::Construct)
      .Required("loadingScreen", &GameInitialization::loadingScreen)
      .Required("attributionInitializer", &GameInitialization::attributionInitializer)
      .Handler("Retry", &GameInitialization::Retry);
}
REGISTER_COMPONENT(GameInitialization);

void GameInitialization::Construct(AdsManager& adsManager, const GameConfig& gameConfig,
                                   ResourceManager& resourceManager, AnalyticsControl& analyticsControl,
                                   AdConsent& consent, Analytics& analytics) {
  _adsManager = adsManager;
  _gameConfig = &gameConfig;
  _resourceManager = resourceManager;
  _analyticsControl = analyticsControl;
  _consent = &consent;
  _analytics = &analytics;
}

// Loading the scene again creates a new GameInitialization, whose first frame repeats the whole
// sequence.
void GameInitialization::Retry() { Scenes::Load("StartScene"); }

// ---- The start

Routine GameInitialization::Run() {
  Engine::GetSystem().KeepScreenAwake(true);
  Engine::GetSystem().SetTargetFrameRate(60);

  Log::Info("INIT__ 1111");
  const double since = Time::UnixTime();
  _analyticsControl->InitAnalytics();
  // Analytics must be ready here, because the consent stage that follows sends it the player's
  // choice.
  co_await Until([this] { return _analyticsControl->IsInitialized(); });
  Utils::PrintTimeDelta(since, "After analytics start");

  co_await GatherConsent();
  co_await StartOutsideServices();
  co_await OpenNextScene();
}

Routine GameInitialization::GatherConsent() {
  Log::Info("INIT__ 2222");
  double since = Time::UnixTime();
  co_await CheckGDPR();
  Utils::PrintTimeDelta(since, "After gdpr");

  Log::Info("INIT__ 3333");
  since = Time::UnixTime();
  UserConsentManager::Instance().HandleGdpr({this, [this] { isATTCompleted = true; }});
  co_await Until([this] { return isATTCompleted; });
  Utils::PrintTimeDelta(since, "After UCM GDPR");

  Log::Info("INIT__ 4444");
  Utils::PrintTimeDelta(Time::UnixTime(), "After wait isATTCompleted");
  co_await NextFrame();
}

Routine GameInitialization::StartOutsideServices() {
  const bool canRequestAds = _consent->CanRequestAds();
  // The action is only queued here and runs in the dispatcher's Tick. It carries its own copy of
  // canRequestAds, so ads start with the value read above.
  MainThreadDispatcher::RunOnMainThread(
      {this, [this, canRequestAds] {
         _adsManager->InitializeAds(canRequestAds,
                                    fmt::format("GameInitialization, CanRequestAds={}", TrueOrFalse(canRequestAds)));
       }});
  // Gives the queued start of the ads a frame to run before attribution begins.
  co_await NextFrame();
  attributionInitializer->Initialize(_consent->Status(), _consent->CanRequestAds());
}

Routine GameInitialization::OpenNextScene() {
  loadingScreen->Show();
  loadingScreen->SetLoadingProgress(0.4f);
  co_await Locale::Initialization();

  // Set before the intro plays, so that it is offered once even if the game is closed during it.
  const bool wasIntroShown = DataLocalSaver::GetPrefValue(IS_CUT_SCENE_SHOW);
  // The old value has to be read first: after this write every run would look like one that had
  // seen the intro.
  DataLocalSaver::SetPrefValue(IS_CUT_SCENE_SHOW, 1);
  loadingScreen->SetLoadingProgress(0.95f);
  co_await Seconds(0.65);

  if (wasIntroShown) {
    loadingScreen->SetLoadingProgress(0.75f);
    Scenes::Load("MainScene");
  } else {
    Scenes::Load(kIntroScene);
  }
}

// ---- Consent

Routine GameInitialization::CheckGDPR() {
  // Cleared before the update is requested, so that an answer arriving at once is not wiped out.
  isGDPRFinished = false;
  Log::Warning("GDPR__ 000, consentStatus: {}", EnumName(_consent->Status()));
  _consent->Update({this, &GameInitialization::ConsentInfoUpdateCallback});
  co_await Until([this] { return isGDPRFinished; });
}

void GameInitialization::ConsentInfoUpdateCallback(const std::optional<ConsentError>& error) {
  Log::Warning("GDPR__ UpdateConsentCallback, consentStatus: {}", EnumName(_consent->Status()));
  if (error) {
    Log::Warning("GDPR__ FormError: {}, errorCode: {}", error->message, error->code);
  } else if (_consent->Status() == ConsentStatus::Required) {
    // The form's own callback finishes the check on this path. Going on to FinishGDPR here would
    // end the wait before the player has answered.
    return _consent->ShowFormIfRequired({this, &GameInitialization::OnConsentFormDismissed});
  }
  FinishGDPR(HasStandingConsent());
}

void GameInitialization::OnConsentFormDismissed(const std::optional<ConsentError>& error) {
  if (error) Log::Error("GDPR__ Consent form error: {}", error->message);
  // If the form failed, the player was not heard, so the standing status decides: still Required
  // gives no consent.
  FinishGDPR(error ? HasStandingConsent() : _consent->CanRequestAds());
}

// Three cases: NotRequired gives true, Required gives false, and Obtained depends on
// CanRequestAds, so a stored refusal gives false.
bool GameInitialization::HasStandingConsent() const {
  // "Obtained" only says that there was an answer, which may have been no.
  if (_consent->Status() == ConsentStatus::Obtained) return _consent->CanRequestAds();
  return _consent->Status() != ConsentStatus::Required;
}

void GameInitialization::FinishGDPR(bool isGranted) {
  // Sent before the flag is set, since the flag lets Run go on to the outside services.
  SetAnalyticsConsent(isGranted, isGranted);
  isGDPRFinished = true;
}

void GameInitialization::SetAnalyticsConsent(bool canUseAnalytics, bool canRequestAds) {
  // The one advertising answer stands for storage, user data and personalization alike: (true,
  // false) becomes (true, false, false, false).
  SetAnalyticsConsent(canUseAnalytics, canRequestAds, canRequestAds, canRequestAds);
}

void GameInitialization::SetAnalyticsConsent(bool analytics, bool adStorage, bool adUserData, bool adPersonalization) {
  _analytics->SetConsent({analytics, adStorage, adUserData, adPersonalization});
  Log::Info("GDPR__ analytics: {}, adStorage: {}, adUserData: {}, adPersonalization: {}", analytics, adStorage,
            adUserData, adPersonalization);
}

// ---- The cloud

Routine GameInitialization::SetUpGooglePlayServices() {
  const Signal authenticated;
  GooglePlayServicesManager::LogInToGooglePlay(authenticated);
  co_await authenticated;
  Log::Info("Google_ ConnectedToGooglePlay {}", TrueOrFalse(GooglePlayServicesManager::ConnectedToGooglePlay));
  if (!GooglePlayServicesManager::ConnectedToGooglePlay) co_return;

  // Lives in this routine's frame, so the pointer given to LoadGame stays valid while it is
  // awaited. If it is left empty, the saved progress is not touched.
  std::optional<GameData> record;
  co_await GooglePlayCloudSaveManager::LoadGame(&record);
  if (record) MergeIntoProgress(*record, *_gameConfig, *_resourceManager);
}

}  // namespace game

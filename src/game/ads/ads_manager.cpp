/*
 * Loads one interstitial and one rewarded advertisement, shows them on request and loads the next
 * once one closes or fails to show. `Construct` must come first, then `InitializeAds`; the
 * provider's answer reaches `OnProviderStarted`, which starts the first loads. A finished load
 * goes to `HoldInterstitial` or `HoldRewarded`, which attach the handlers that later drive
 * closing, reward and revenue. The caller's action waits in a member until such a handler passes
 * it to the main thread.
 */
#include "game/ads/ads_manager.h"

#include "engine/audio/audio.h"
#include "game/ads/rewarded_time_manager.h"
#include "game/ads/safe_event_invoke_extensions.h"
#include "game/analytics/analytics_logger.h"
#include "game/save/data_local_saver.h"
#include "game/startup/main_thread_dispatcher.h"

namespace game {

void AdsManager::Construct(InternetConnectivityManager& connectivityManager, AdProvider& provider, AdConsent& consent,
                           Attribution& attribution, CrashLog& crashLog) {
  _provider = &provider;
  _consent = &consent;
  _attribution = &attribution;
  _crashLog = &crashLog;
  ID_Rewarded = Settings::Read<std::string>("ads.rewarded_unit");
  ID_Interstitial = Settings::Read<std::string>("ads.interstitial_unit");
  ActualMonetizationFramework = Settings::Read<std::string>("ads.network");
  connectivityManager.OnConnectedToInternet.Add(this, &AdsManager::OnInternetConnectionChanged);
}

bool AdsManager::IsAdRemoved() const { return DataLocalSaver::IsAdsRemoved(); }

void AdsManager::InitializeAds(bool isConsentRequired, const std::string& callSource) {
  IsConsentRequired = isConsentRequired;
  ++initCount;
  Log::Info("ADS__ START in AdsManager");
  // Until the provider answers, this makes `OnInternetConnectionChanged` return early, so a
  // returning connection doesn't start a second initialization on top.
  isInitRequestFinished = false;
  isAnyOfAdaptersInitialized = false;
  _crashLog->Note(fmt::format("Ads start init, initCount: {}, sourceCall: {}", initCount, callSource));
  // The source is captured by value, since the reference may no longer be valid when the provider
  // answers.
  _provider->Initialize({this, [this, callSource](const auto& adapters) { OnProviderStarted(adapters, callSource); }});
}

void AdsManager::OnProviderStarted(const std::vector<AdapterStatus>& adapters, const std::string& callSource) {
  Log::Info("ADS__ INITIALIZED, map.Count: {}", adapters.size());
  for (const AdapterStatus& adapter : adapters) {
    const bool isReady = adapter.state == AdapterState::Ready;
    // One ready adapter is enough: with the states not ready, ready, not ready the flag ends up
    // true. With none, the next connection starts the initialization over.
    isAnyOfAdaptersInitialized |= isReady;
    Log::Info("Adapter: {} {}", adapter.name, isReady ? "is initialized." : "not ready.");
    Log::Info("ADS__ STATE: {}", EnumName(adapter.state));
  }
  _crashLog->Note(fmt::format("Ads initialized, initCount: {}, sourceCall: {}", initCount, callSource));
  AnalyticsLogger::LogAdInitialized();
  _crashLog->Note("Ads initialized, after analytics");
  isInitRequestFinished = true;

  ReloadRewarded();
  _crashLog->Note("Ads initialized, after ReloadRewarded");
  // Removed ads hold back only the interstitial here; the rewarded advertisement is loaded either
  // way.
  if (!IsAdRemoved()) {
    RequestInterstitialAd();
    _crashLog->Note("Ads initialized, after RequestInterstitialAd");
  }
  _crashLog->Note("Ads initialized, after calling ReloadRewarded and RequestInterstitialAd");
}

void AdsManager::OnInternetConnectionChanged(bool isConnected) {
  if (!isConnected || !isInitRequestFinished) return;
  if (!isAnyOfAdaptersInitialized) return InitializeAds(false, "OnInternetConnectionChanged");
  if (!IsInterstitialLoaded()) RequestInterstitialAd();
  if (!IsRewardedVideoReady()) ReloadRewarded();
}

// Consent is read for each request, so a change in it takes effect with the next load, not for an
// advertisement already held.
AdRequest AdsManager::Request(AdFormat format, const std::string& unit) const {
  // "npa" asks for advertisements that are not personalized.
  return {format, unit, {{"npa", _consent->CanRequestAds() ? "0" : "1"}}};
}

void AdsManager::OnAdPaid(const AdValue& value, const std::string& adId, const std::string& adType,
                          const std::string& placement) {
  // Micros are millionths: 2,500,000 becomes 2.5. The cast comes before the division, so the
  // fraction survives.
  const double revenue = static_cast<double>(value.micros) / 1'000'000;
  _attribution->LogAdRevenue({ActualMonetizationFramework, _provider->MediationNetwork(), "USD", revenue},
                             {{"ad_unit", adId}, {"ad_type", adType}, {"placement", placement}});
  Log::Info(
      "info:\n AF__ adValue.Value: {0}\nAF__ revenue: {1}\nadValue.Precision: {2}\nadValue.CurrencyCode: {3}\n"
      "placement: {4}\nadType: {5}\nrevenue: {1}\n",
      value.micros, revenue, value.precision, value.currencyCode, placement, adType);
}

// ---- The interstitial

void AdsManager::RequestInterstitialAd() {
  // Dropping the old one first makes `IsInterstitialLoaded` false until `HoldInterstitial` gets
  // the new one; a failed load leaves it empty.
  interstitial.reset();
  Log::Info("ADS INTER_ Start reload interstitial");
  _crashLog->Note("Ads RequestInterstitialAd111");
  const auto report = [](const AdError& error) {
    Log::Error("ADS INTER_ Interstitial ad failed to load an ad with error : {}", error.message);
    AnalyticsLogger::LogAddLoadError(error.code, "interstitial", error.adapter);
  };
  _provider->Load(Request(AdFormat::Interstitial, ID_Interstitial), {this, &AdsManager::HoldInterstitial}, report);
}

void AdsManager::HoldInterstitial(std::shared_ptr<Ad> ad) {
  interstitial = std::move(ad);
  interstitial->OnClosed.Add(this, &AdsManager::HandleOnInterstitialClosed);
  interstitial->OnFailedToShow.Add(this, &AdsManager::InterstitialOnOnAdFailedToShow);
  interstitial->OnPaid.Add(this,
                           [this](const AdValue& value) { OnAdPaid(value, ID_Interstitial, "interstitial", "Map"); });
  Log::Info("ADS INTER_ 555");
  _crashLog->Note("Ads RequestInterstitialAd 222");
}

void AdsManager::ShowInterstitial(Action interstitialFinishedAction) {
  // With nothing to show, the caller's action is still queued, so a flow that waits for it goes
  // on.
  if (!IsInterstitialLoaded()) return MainThreadDispatcher::RunOnMainThread(std::move(interstitialFinishedAction));
  // Kept before `Show`, because `HandleOnInterstitialClosed` reads it when the advertisement ends.
  onInterstitialFinished = std::move(interstitialFinishedAction);
  interstitial->Show();
}

void AdsManager::HandleOnInterstitialClosed() {
  MainThreadDispatcher::RunOnMainThread(onInterstitialFinished);
  RequestInterstitialAd();
}

void AdsManager::InterstitialOnOnAdFailedToShow(const AdError& error) {
  Log::Info("ADS INTER_ error: {}", error.message);
  HandleOnInterstitialClosed();
}

// ---- The rewarded advertisement

void AdsManager::ReloadRewarded() {
  rewardedAd.reset();
  const auto report = [](const AdError& error) {
    AnalyticsLogger::LogAddLoadError(error.code, "rewarded", error.adapter);
  };
  _provider->Load(Request(AdFormat::Rewarded, ID_Rewarded), {this, &AdsManager::HoldRewarded}, report);
}

void AdsManager::HoldRewarded(std::shared_ptr<Ad> ad) {
  Log::Info("ADS_ Rewarded ad loaded with response : {}", ad->ResponseInfo());
  rewardedAd = std::move(ad);
  // Reads `onRewardedAction` when the reward is earned, not when the handler is attached: the
  // advertisement is loaded before its viewer has asked for it. The placement below is read late
  // for the same reason.
  rewardedAd->OnRewardEarned.Add(this, [this] { MainThreadDispatcher::RunOnMainThread(onRewardedAction); });
  rewardedAd->OnClosed.Add(this, &AdsManager::OnRewardedAdClosed);
  rewardedAd->OnFailedToShow.Add(this, &AdsManager::OnRewardedFailedToLoad);
  rewardedAd->OnPaid.Add(
      this, [this](const AdValue& value) { OnAdPaid(value, ID_Rewarded, "rewarded", currentRewardedPlacement); });
  _crashLog->Note("Ads ReloadRewarded");
  // Listeners are told on the main thread, after `rewardedAd` is set and its handlers are
  // attached, so `IsRewardedVideoReady` already answers for the new advertisement.
  MainThreadDispatcher::RunOnMainThread({this, &AdsManager::AnnounceRewarded});
}

// `InvokeSafe` already catches the standard exceptions of single listeners, so one that fails
// doesn't keep the others from being told; the outer catch takes those from the rest of the body.
void AdsManager::AnnounceRewarded() try {
  _crashLog->Note("Ads ReloadRewarded run in UI thread");
  SafeEventInvokeExtensions::InvokeSafe(OnRewardedLoaded, "OnRewardedLoaded", *_crashLog);
  SafeEventInvokeExtensions::InvokeSafe(OnRewardedAdLoaded, "OnRewardedAdLoaded", *_crashLog);
} catch (const std::exception& error) {
  Log::Error("ADS_ CRASH in Rewarded UI thread callback: {}", error.what());
  _crashLog->Note(fmt::format("ADS_ CRASH in UI callback: {}", error.what()));
}

void AdsManager::ShowRewardedVideo(Action onRewarded, Action onCancel) {
  ShowRewardedVideo(std::move(onRewarded), "LocationMG", std::move(onCancel));
}

void AdsManager::ShowRewardedVideo(Action onRewarded, const std::string& placement, Action onCancel) {
  // Before anything is kept: a request that shows nothing must not take the reward of one that is showing.
  if (!IsRewardedVideoReady()) return;
  onRewardedAction = std::move(onRewarded);
  onCancelAction = std::move(onCancel);
  currentRewardedPlacement = placement;

  Log::Info("ADS__ Start showing rewarded");
  rewardedShowCallback();
  // Both ways out, `OnRewardedAdClosed` and `OnRewardedFailedToLoad`, undo this; a new one must do
  // so too, or the game stays silent.
  Audio::SetPaused(true);
  rewardedAd->Show();
}

void AdsManager::OnRewardedAdClosed() {
  Audio::SetPaused(false);
  Log::Info("APP__ HandleRewardBasedVideoClosed");
  ReloadRewarded();
}

// Bound to `OnFailedToShow`, despite its name; failed loads go to the `report` lambda in
// `ReloadRewarded`.
void AdsManager::OnRewardedFailedToLoad(const AdError& error) {
  Log::Info("ADS__ rewarded load error: {}", error.message);
  Audio::SetPaused(false);
  ReloadRewarded();
}

bool AdsManager::AreFreeCoinsAvailable() {
  return IsRewardedVideoReady() && RewardedTimeManager::shared->CanUseRewarded();
}

Routine AdsManager::EnableWhenReady(Ref<Button> button) {
  button->SetInteractable(false);
  co_await Until([this] { return IsRewardedVideoReady(); });
  // The button may be destroyed during the wait, so the reference is checked again.
  if (button) button->SetInteractable(true);
}

}  // namespace game

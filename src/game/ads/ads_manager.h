#pragma once

#include "core/helpers.h"
#include "engine/services/ad_consent.h"
#include "engine/services/advertising.h"
#include "engine/services/analytics.h"
#include "engine/services/attribution.h"
#include "game/connectivity/connectivity.h"
#include "game/game_base.h"

namespace game {

/// Keeps one interstitial and one rewarded advertisement loaded. A load that fails is tried again only when the
/// connection comes back. Callers are answered through `MainThreadDispatcher`, never within their call.
class AdsManager : public Object, public IAdsManagerHelper {
 public:
  void Construct(InternetConnectivityManager& connectivityManager, AdProvider& provider, AdConsent& consent,
                 Attribution& attribution, CrashLog& crashLog);

  void InitializeAds(bool isConsentRequired, const std::string& callSource);
  bool IsAdRemoved() const;

  bool IsInterstitialLoaded() const { return interstitial && interstitial->CanShow(); }
  /// The action runs once the player is back in the game, also when nothing could be shown.
  void ShowInterstitial(Action interstitialFinishedAction);

  bool IsRewardedVideoReady() override { return rewardedAd && rewardedAd->CanShow(); }
  /// Does nothing unless one is ready. The panel that asks may be gone by the time the reward is earned, so give
  /// `onRewarded` an owner that is not. `onCancel` is never called.
  void ShowRewardedVideo(Action onRewarded, const std::string& placement, Action onCancel = {});
  void ShowRewardedVideo(Action onRewarded, Action onCancel) override;
  /// One is ready, and no cooldown is running.
  bool AreFreeCoinsAvailable();
  /// Keeps the button disabled until a rewarded advertisement is ready.
  Routine EnableWhenReady(Ref<Button> button);

  /// Raised right before `OnRewardedAdLoaded`.
  Event<> OnRewardedLoaded;
  /// Called right before a rewarded advertisement is shown.
  Action rewardedShowCallback;
  bool IsConsentRequired = false;

 private:
  void OnProviderStarted(const std::vector<AdapterStatus>& adapters, const std::string& callSource);
  void OnInternetConnectionChanged(bool isConnected);
  AdRequest Request(AdFormat format, const std::string& unit) const;
  void OnAdPaid(const AdValue& value, const std::string& adId, const std::string& adType, const std::string& placement);

  void RequestInterstitialAd();
  void HoldInterstitial(std::shared_ptr<Ad> ad);
  void HandleOnInterstitialClosed();
  void InterstitialOnOnAdFailedToShow(const AdError& error);

  void ReloadRewarded();
  void HoldRewarded(std::shared_ptr<Ad> ad);
  void AnnounceRewarded();
  void OnRewardedAdClosed();
  void OnRewardedFailedToLoad(const AdError& error);

  AdProvider* _provider = nullptr;
  AdConsent* _consent = nullptr;
  Attribution* _attribution = nullptr;
  CrashLog* _crashLog = nullptr;

  std::string ID_Rewarded;
  std::string ID_Interstitial;
  std::string ActualMonetizationFramework;

  std::shared_ptr<Ad> rewardedAd;
  std::shared_ptr<Ad> interstitial;
  /// The game shows no banner.
  std::shared_ptr<Ad> bannerView;

  int initCount = 0;
  bool isInitRequestFinished = false;
  bool isAnyOfAdaptersInitialized = false;
  Action onInterstitialFinished;
  Action onRewardedAction;
  Action onCancelAction;
  std::string currentRewardedPlacement;
};

}  // namespace game

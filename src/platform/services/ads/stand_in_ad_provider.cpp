/*
 * Plays the part of an advertising network with the house card. Initialize finds out whether the
 * adapter is ready, Load answers later with an error or an ad, and the ad's Show starts Present,
 * which runs the card and reports through the ad's events. Load fails until the delayed part of
 * Initialize has found the adapter ready.
 */
#include "platform/services/ads/stand_in_ad_provider.h"

#include <fmt/ranges.h>

#include "engine/content/assets.h"
#include "platform/services/ads/house_ad.h"

namespace platform {

using namespace engine;

namespace {

constexpr const char* kAdapter = "HouseAdapter";

}  // namespace

class StandInAdProvider::LoadedAd : public Ad, public std::enable_shared_from_this<LoadedAd> {
 public:
  LoadedAd(Ref<StandInAdProvider> provider, AdRequest request) : request(std::move(request)), provider(provider) {}

  /// Has the card's pictures ready for the showing.
  const AssetLoad card = Assets::Load("HouseAd");

  bool CanShow() const override { return !isSpent; }
  void Show() override {
    // The ad is spent before the routine starts, so a second Show does nothing, and a showing that
    // fails uses the ad up too. Handing over a shared pointer keeps the ad alive until its last
    // event, even if the caller drops it.
    if (!std::exchange(isSpent, true)) provider->StartRoutine(provider->Present(shared_from_this()));
  }
  std::string ResponseInfo() const override { return fmt::format("{} {} {}", kAdapter, request.unit, request.extras); }

  const AdRequest request;

 private:
  Ref<StandInAdProvider> provider;
  bool isSpent = false;
};

void StandInAdProvider::Initialize(Callback<const std::vector<AdapterStatus>&> done) {
  Later({this, [this, done] {
           isAdapterReady = Setting<bool>("available");
           done({{kAdapter, isAdapterReady ? AdapterState::Ready : AdapterState::NotReady}});
         }});
}

void StandInAdProvider::Load(const AdRequest& request, Callback<std::shared_ptr<Ad>> loaded,
                             Callback<const AdError&> failed) {
  Later({this, [this, request, loaded, failed] {
           // Both checks run when the delayed answer falls due, so they go by the adapter state
           // and settings of that moment.
           if (!isAdapterReady) return failed({1, "no adapter is ready", ""});
           if (!Setting<bool>("fills")) return failed({2, "there is no advertisement to give", kAdapter});
           loaded(std::make_shared<LoadedAd>(this, request));
         }});
}

Routine StandInAdProvider::Present(std::shared_ptr<LoadedAd> ad) {
  if (isPresenting || !Setting<bool>("shows")) {
    co_await Delay();
    co_return ad->OnFailedToShow.Invoke({3, "the advertisement could not be shown", kAdapter});
  }

  Action onReward;
  // HouseAd raises its reward events only when it is given an action, so other formats leave this
  // one empty.
  if (ad->request.format == AdFormat::Rewarded) onReward = {this, [ad] { ad->OnRewardEarned.Invoke(); }};
  const auto card = HouseAd::Open(Setting<float>("seconds"), onReward);
  isPresenting = true;
  co_await NextFrame();
  ad->OnPaid.Invoke({Setting<int>("pays_micros"), "USD", "Estimated"});
  // Waits for the card to be gone, not for the countdown to end; until then, showing another ad
  // fails with error 3.
  co_await While([card] { return bool(card); });
  isPresenting = false;
  ad->OnClosed.Invoke();
}

}  // namespace platform

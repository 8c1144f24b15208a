#pragma once

#include "core/purchases/purchaser.h"
#include "game/game_base.h"

namespace game {

class ISpecialOfferListener {
 public:
  virtual ~ISpecialOfferListener() = default;
  virtual void OnActivated(MarketName name) = 0;
  virtual void OnTimeTicked(int secondsLeft) = 0;
  virtual void OnFinished() = 0;
};

/// Runs timed offers for its listeners. It is dormant: it takes registrations, but nothing starts an offer.
class SpecialOffersSystem : public Behaviour, public IIAPListener {
 public:
  /// Seconds.
  static constexpr int TIME_FOR_OFFER = 3600;
  static constexpr const char* PREV_OFFER_DAY_KEY = "offer_prev_day";
  static constexpr const char* TIME_LEFT_KEY = "offer_seconds_count_left";
  static constexpr const char* LAST_TIME_ENTERED_KEY = "offer_last_time_entered_in_seconds";
  static constexpr const char* OFFER_TYPE_KEY = "offer_type_to_show";
  static constexpr const char* IS_OFFER_PURCHASED_KEY = "offer_is_offer_purchased";

  static inline Ref<SpecialOffersSystem> shared;

  static void Describe(Type<SpecialOffersSystem>& type);
  void Construct(Purchaser& p) { purchaser = p; }

  /// One that is destroyed need not be removed.
  void RegisterListener(Ref<ISpecialOfferListener> listener);
  void RemoveListener(Ref<ISpecialOfferListener> listener);
  void SpecialOfferWasPurchased(const std::string& id);
  bool IsActive() const { return false; }

  void Init();
  /// Announces the stored offer, or one drawn now and stored. Only after `Init`.
  void ActivateListeners();
  /// Counts the offer down, and ends it.
  Routine TimerTicking(int secondsLeft);
  void CalculateAndSetupTime() {}

  void OnIAPInitialized(bool) override {}
  void OnProductPurchased(const IAPData*) override {}
  void OnPurchaseFailed(const std::string&, const std::string&) override {}

 private:
  void OnCreated() override;
  void OnFirstFrame() override;
  void OnAppPause(bool isPaused) override;
  void OnAppQuit() override { SaveTimeValues(); }

  void SaveTimeValues() const;
  void FinishListeners();
  void Notify(const std::function<void(ISpecialOfferListener&)>& tell) const;

  Ref<Purchaser> purchaser;
  std::vector<Ref<ISpecialOfferListener>> listeners;
  std::vector<MarketName> specialTypes;
  bool isTimerActive = false;
  int timerValue = 0;
  bool isPurchased = false;
  bool isInitialized = false;
  /// Days of the year.
  int curDayNumber = 0;
  int prevDayNumber = -1;
};

}  // namespace game

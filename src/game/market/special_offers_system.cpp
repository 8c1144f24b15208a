/*
 * Draws an offer, announces it to the listeners, counts its seconds down and tells them when it
 * ends, by time or by purchase. The type drawn stays in `Prefs` until the offer finishes, so the
 * same one is announced again in between. `Init` has to come before `ActivateListeners`, because
 * it fills the list that is drawn from.
 */
#include "game/market/special_offers_system.h"

#include <array>
#include <cctype>

namespace game {
namespace {

/// 1 on the first of January.
int DayOfYear(const DateTime& date) {
  constexpr std::array kDaysBefore{0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  const bool isLeapYear = date.year % 4 == 0 && (date.year % 100 != 0 || date.year % 400 == 0);
  // The first of March is 59 + 1 = 60, and 61 in a leap year. The month has to be 1 to 12, since
  // `at` throws for anything else.
  return kDaysBefore.at(date.month - 1) + date.day + (isLeapYear && date.month > 2);
}

std::optional<MarketName> ParseIgnoringCase(std::string_view text) {
  const auto lower = [](unsigned char letter) { return std::tolower(letter); };
  for (const MarketName name : EnumValues<MarketName>()) {
    if (std::ranges::equal(EnumName(name), text, {}, lower, lower)) return name;
  }
  return std::nullopt;
}

}  // namespace

void SpecialOffersSystem::Describe(Type<SpecialOffersSystem>& type) { type.Inject(&SpecialOffersSystem::Construct); }
REGISTER_COMPONENT(SpecialOffersSystem);

void SpecialOffersSystem::OnCreated() {
  Log::Info("SPOF_ AWAKE");
  if (!shared) {
    shared = this;
  } else {
    SetEnabled(false);
    node->Destroy();
  }
}

void SpecialOffersSystem::OnFirstFrame() {
  curDayNumber = DayOfYear(Time::LocalTime());
  prevDayNumber = Prefs::GetInt(PREV_OFFER_DAY_KEY, -1);
}

void SpecialOffersSystem::OnAppPause(bool isPaused) {
  if (isPaused) SaveTimeValues();
}

void SpecialOffersSystem::RegisterListener(Ref<ISpecialOfferListener> listener) {
  // Keeps a listener from being listed twice, and so from being told everything twice.
  RemoveListener(listener);
  listeners.push_back(listener);
}

void SpecialOffersSystem::RemoveListener(Ref<ISpecialOfferListener> listener) {
  // Also drops the listeners that no longer exist, so every registration tidies the list.
  std::erase_if(listeners, [&](const Ref<ISpecialOfferListener>& other) { return !other || other == listener; });
}

void SpecialOffersSystem::SpecialOfferWasPurchased(const std::string&) {
  isPurchased = true;
  Prefs::SetInt(IS_OFFER_PURCHASED_KEY, 1);
  // Ends the countdown before the listeners hear of the finish, so that no tick comes after it.
  StopAllRoutines();
  FinishListeners();
}

void SpecialOffersSystem::Init() {
  if (std::exchange(isInitialized, true)) return;
  specialTypes = {MarketName::SPECIAL_OFFER_25, MarketName::SPECIAL_OFFER_15};
  purchaser->RegisterListener(this);
}

void SpecialOffersSystem::ActivateListeners() {
  if (!Prefs::HasKey(OFFER_TYPE_KEY)) {
    const MarketName drawn = specialTypes.at(Random::Range(0, static_cast<int>(specialTypes.size())));
    Prefs::SetString(OFFER_TYPE_KEY, EnumName(drawn));
  }
  // A stored name that matches no `MarketName`, whatever its case, announces nothing.
  if (const auto offer = ParseIgnoringCase(Prefs::GetString(OFFER_TYPE_KEY))) {
    Notify([&](ISpecialOfferListener& listener) { listener.OnActivated(*offer); });
  }
}

Routine SpecialOffersSystem::TimerTicking(int secondsLeft) {
  const auto tick = [this](ISpecialOfferListener& listener) { listener.OnTimeTicked(timerValue); };
  timerValue = secondsLeft;
  // Told before the first wait, so that the full time is seen at once: a count from 3 gives 3, 2,
  // 1, 0. From zero there is one tick, then the end.
  Notify(tick);
  while (timerValue > 0) {
    co_await Seconds(1);
    --timerValue;
    Notify(tick);
  }
  isTimerActive = false;
  SaveTimeValues();
  FinishListeners();
}

void SpecialOffersSystem::SaveTimeValues() const {
  Prefs::SetInt(TIME_LEFT_KEY, timerValue);
  Prefs::SetString(LAST_TIME_ENTERED_KEY, fmt::to_string(static_cast<int64_t>(Time::UnixTime())));
}

void SpecialOffersSystem::FinishListeners() {
  Prefs::DeleteKey(OFFER_TYPE_KEY);
  Notify(&ISpecialOfferListener::OnFinished);
}

void SpecialOffersSystem::Notify(const std::function<void(ISpecialOfferListener&)>& tell) const {
  // Over a copy: a listener may leave while it is being told.
  for (const Ref<ISpecialOfferListener>& listener : std::vector(listeners)) {
    // One that was destroyed earlier in the same round is passed over.
    if (listener) Guarded([&] { tell(*listener); });
  }
}

}  // namespace game

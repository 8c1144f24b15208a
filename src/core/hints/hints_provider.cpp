/*
 * Keeps two records of hints: what was bought in each location, and which steps are done in the
 * one being played. Purchases are read from the preferences for every location at construction,
 * and go back there through SaveState. Completed steps live in memory only, in a list that
 * InitializeLocationState sizes, so that call has to come before the step methods. Both records
 * hold one number for each item and set or test its steps through Bit.
 */
#include "core/hints/hints_provider.h"

namespace core {
namespace {

// Steps that are 32 apart share a bit: step 33 gives bit 1, as step 1 does. The shift is unsigned
// so that step 31 is well defined too.
int Bit(int step) { return static_cast<int>(1u << (static_cast<unsigned>(step) % 32)); }

std::string KeyOf(LocName locName) { return std::string(HintsProvider::PREF_KEY) + EnumName(locName); }

// Both lists get the same length, which lets EnsureIndex test just one of them. Added items are 0,
// which means that nothing was bought.
void Grow(HintsProvider::LocHintState& state, size_t size) {
  state.itemsHintState.resize(size);
  state.itemsSecondState.resize(size);
}

}  // namespace

HintsProvider::LocHintState HintsProvider::LocHintState::FromJson(LocName locName, std::string_view text) {
  const Json json = Json::Salvage(text);
  const auto hints = json["itemsHintState"].Items(), details = json["itemsSecondState"].Items();
  // The location comes from the caller, who knows which key the text was read under; the "locName"
  // in the text is not read.
  LocHintState state{locName};
  // The transforms below write without a bounds check, so both lists must fit the longer input.
  // With 3 hints and 25 details both get 25 items, and the hints from index 3 on stay 0.
  Grow(state, std::max({MAX_ITEMS_COUNT, hints.size(), details.size()}));
  const auto bits = [](const Json& item) { return item.AsInt(); };
  std::ranges::transform(hints, state.itemsHintState.begin(), bits);
  std::ranges::transform(details, state.itemsSecondState.begin(), bits);
  return state;
}

std::string HintsProvider::LocHintState::ToJson() const {
  const Json json = Json::Object{{"locName", static_cast<int>(locName)},
                                 {"itemsHintState", Json::ArrayOf(itemsHintState)},
                                 {"itemsSecondState", Json::ArrayOf(itemsSecondState)}};
  return json.Dump();
}

HintsProvider::HintsProvider() {
  for (const LocName locName : EnumValues<LocName>()) {
    if (!Prefs::HasKey(KeyOf(locName))) InitializeHintState(locName);
    LoadState(locName);
  }
}

void HintsProvider::InitializeLocationState(LocName locName, int itemsCount,
                                            std::vector<HintData> currentLocHintsData) {
  _curLocName = locName;
  _completedHintState = {locName, std::vector<int>(itemsCount)};
  _currentLocHintsData = std::move(currentLocHintsData);
  Log::Info("HH__ InitializeLocationState");
}

void HintsProvider::ResetLocationState() {
  Log::Info("HH__ ResetLocationState");
  _completedHintState = {};
  _currentLocHintsData.clear();
}

void HintsProvider::CompleteStep(LocName, int itemIndex, int hintStepIndex) {
  _completedHintState.completeState.at(itemIndex) |= Bit(hintStepIndex);
}

bool HintsProvider::IsStepCompleted(LocName locName, int itemIndex, int stepIndex) const {
  return GetCurrentHintStateForItem(locName, itemIndex) & Bit(stepIndex);
}

int HintsProvider::GetCurrentHintStateForItem(LocName, int itemIndex) const {
  return _completedHintState.completeState.at(itemIndex);
}

// Stops at the first gap: with steps 0 and 2 done the result is 1, and step 2 counts only once
// step 1 is done.
int HintsProvider::GetCurrentStepIndex(LocName locName, int itemIndex) const {
  int step = 0;
  while (step < StepCount(itemIndex) && IsStepCompleted(locName, itemIndex, step)) ++step;
  return step;
}

bool HintsProvider::IsLastHint(int itemIndex, int stepIndex) const { return stepIndex == StepCount(itemIndex) - 1; }

const HintData& HintsProvider::GetHintData(int itemIndex) const { return _currentLocHintsData.at(itemIndex); }

void HintsProvider::HandleUseHint(LocName locName, int itemIndex, int stepIndex) {
  Log::Info("SaveHintUsed locName: {}, itemIndex: {},  stepIndex: {}", EnumName(locName), itemIndex, stepIndex);
  LocHintState& state = EnsureIndex(locName, itemIndex);
  state.itemsHintState.at(itemIndex) |= Bit(stepIndex);
  SaveState(state);
}

void HintsProvider::HandleDetailedHintUsed(LocName locName, int itemIndex, int stepIndex) {
  LocHintState& state = EnsureIndex(locName, itemIndex);
  state.itemsSecondState.at(itemIndex) |= Bit(stepIndex);
  SaveState(state);
}

bool HintsProvider::IsHintUsed(LocName locName, int itemIndex, int stepIndex, std::string_view) {
  return EnsureIndex(locName, itemIndex).itemsHintState.at(itemIndex) & Bit(stepIndex);
}

bool HintsProvider::IsDetailedHintUsed(LocName locName, int itemIndex, int stepIndex) {
  return EnsureIndex(locName, itemIndex).itemsSecondState.at(itemIndex) & Bit(stepIndex);
}

HintsProvider::FoundStep HintsProvider::GetHintStep(LocName locName, int itemIndex, int stepIndex) const {
  // The location is looked up among the purchases, but the step comes from the hints of the
  // location being played. The pointer returned leads into that list, so it must not be kept past
  // the next InitializeLocationState or ResetLocationState.
  if (!locHintsState.contains(locName)) return {nullptr, "Ooops! No string found"};
  if (stepIndex < StepCount(itemIndex)) return {&GetHintData(itemIndex).hintSteps.at(stepIndex), ""};
  return {nullptr, fmt::format("Index {} out of range for HintData, Loc: {}, Item: {}, hints.Count: {}", stepIndex,
                               EnumName(locName), itemIndex, StepCount(itemIndex))};
}

void HintsProvider::PrintLocState(LocName locName) {
  Log::Info("State for {} is {}", EnumName(locName), FindState(locName).ToJson());
}

void HintsProvider::InitializeHintState(LocName locName) { SaveState({locName}); }

void HintsProvider::LoadState(LocName locName) {
  locHintsState[locName] = LocHintState::FromJson(locName, Prefs::GetString(KeyOf(locName)));
}

void HintsProvider::SaveState(const LocHintState& state) {
  const std::string text = state.ToJson();
  // Skips the write when the text equals the last one saved. One remembered text serves all
  // locations, because the text contains the location's number and so differs between them.
  if (text != std::exchange(prevState, text)) Prefs::SetString(KeyOf(state.locName), text);
}

HintsProvider::LocHintState& HintsProvider::FindState(LocName locName) { return locHintsState.at(locName); }

HintsProvider::LocHintState& HintsProvider::EnsureIndex(LocName locName, int itemIndex) {
  LocHintState& state = FindState(locName);
  // Reading may grow the lists as well, but that reaches the preferences only with the next save.
  // Asking for item 20 of a list of 20 makes it 21 long.
  if (itemIndex >= std::ssize(state.itemsHintState)) {
    Grow(state, itemIndex + 1);
    Log::Info("Ensured");
  }
  return state;
}

int HintsProvider::StepCount(int itemIndex) const { return static_cast<int>(GetHintData(itemIndex).hintSteps.size()); }

}  // namespace core

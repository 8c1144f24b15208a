/*
 * Keeps progress as separate preferences, each under a prefix joined with the name of a location
 * or resource. The active location is not stored but counted from the completed flags on every
 * call, so it cannot disagree with them.
 */
#include "game/save/data_local_saver.h"

namespace game {
namespace {

/// How many locations in a row are completed, from `first` on.
int CompletedRun(LocName first, int limit) {
  int count = 0;
  // The limit is tested first, so no number past the range is looked up. The count stops at the
  // first gap: with the first, second and fourth completed it is 2.
  while (count < limit && DataLocalSaver::IsLocationCompleted(static_cast<LocName>(static_cast<int>(first) + count))) {
    ++count;
  }
  return count;
}

}  // namespace

void DataLocalSaver::Construct(const GameConfig& gameConfig) {
  shared = this;
  _gameConfig = &gameConfig;
}

void DataLocalSaver::SaveLocationState(LocName locName, int locState) {
  // The location's name is part of the key, so renaming the enum value would cut players off from
  // what they have saved.
  Prefs::SetInt(LOC_STATE_KEY + EnumName(locName), locState);
}

int DataLocalSaver::GetLocationState(LocName locName) { return Prefs::GetInt(LOC_STATE_KEY + EnumName(locName)); }

void DataLocalSaver::SaveLocationCompleted(LocName locName, bool isCompleted) {
  SetPrefValue(LOC_COMPLETED_KEY + EnumName(locName), isCompleted ? 1 : 0);
}

bool DataLocalSaver::IsLocationCompleted(LocName locName) {
  return GetPrefValue(LOC_COMPLETED_KEY + EnumName(locName));
}

void DataLocalSaver::SaveResource(int resourceCount, ResourceType type) {
  Prefs::SetInt(COINS_COUNT_KEY + EnumName(type), resourceCount);
}

int DataLocalSaver::LoadResource(ResourceType type, int defaultCount) {
  return Prefs::GetInt(COINS_COUNT_KEY + EnumName(type), defaultCount);
}

int DataLocalSaver::GetActiveLocName(const PartInfo& info) {
  // For a chapter that starts at number 6 and has 5 locations, 6 and 7 being completed gives 2,
  // which is the position of number 8.
  return CompletedRun(info.startLocation, info.LocationsCount());
}

int DataLocalSaver::GetActiveLocNameEndToEndIndex() { return GetActiveLocNameEndToEndIndex(EnumValues<LocName>()); }

int DataLocalSaver::GetActiveLocNameEndToEndIndexNoQuest() {
  // Reads the configuration through `shared`, so `Construct` must have run before this is called.
  return GetActiveLocNameEndToEndIndex(shared->_gameConfig->GetAllNonQuestLocations());
}

int DataLocalSaver::GetActiveLocNameEndToEndIndex(std::span<const LocName> locs) {
  return CompletedRun(LocName::Tutorial, static_cast<int>(locs.size()));
}

}  // namespace game

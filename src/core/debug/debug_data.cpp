/*
 * Remembers the debug panel's last choices in the preferences and finds the chapter of a location.
 */
#include "core/debug/debug_data.h"

namespace core {
namespace {

std::string LocationKey(GamePartType part) {
  // Gives one key per chapter, for example `prev_loc_selectedPart_1`.
  return std::string(DebugDataContainer::PREV_LOC_SELECTED) + EnumName(part);
}

}  // namespace

int DebugDataContainer::GetPrevMap() { return Prefs::GetInt(PREV_MAP_KEY); }

void DebugDataContainer::SavePrevMapSelected(int i) { Prefs::SetInt(PREV_MAP_KEY, i); }

int DebugDataContainer::GetPrevLocationSelected(GamePartType gamePartType) {
  return Prefs::GetInt(LocationKey(gamePartType));
}

void DebugDataContainer::SavePrevLocationSelected(GamePartType gamePartType, int i) {
  Prefs::SetInt(LocationKey(gamePartType), i);
}

// Touches only the values in memory; the saved choices stay in the preferences.
void DebugDataContainer::Reset() {
  IsDebugEnabled = ShowPlacingArea = ShowCollider = false;
  currentLocation = LocName::Tutorial;
  currentGamePartType = GamePartType::Part_1;
}

GamePartType DebugUtils::GetPartTypeOfLocation(LocName locName) {
  const int number = static_cast<int>(locName);
  // The map is walked in key order, so location 15, which lies in both ranges, belongs to
  // `Part_1`.
  for (const auto& [part, range] : LocationsForMap) {
    if (range.i <= number && number <= range.j) return part;
  }
  return GamePartType::ComingSoon;
}

}  // namespace core

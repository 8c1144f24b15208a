#pragma once

#include "core/config/names.h"

namespace core {

/// The switches of the hidden debug panel, all off at launch, and what its lists last showed.
struct DebugDataContainer {
  static constexpr std::string_view PREV_MAP_KEY = "prev_map_selected";
  static constexpr std::string_view PREV_LOC_SELECTED = "prev_loc_selected";

  static int GetPrevMap();
  static void SavePrevMapSelected(int i);
  static int GetPrevLocationSelected(GamePartType gamePartType);
  static void SavePrevLocationSelected(GamePartType gamePartType, int i);

  /// As at launch, for whoever starts the game twice in one process.
  static void Reset();

  static inline bool IsDebugEnabled = false;
  static inline bool ShowPlacingArea = false;
  static inline bool ShowCollider = false;
  static inline LocName currentLocation = LocName::Tutorial;
  static inline GamePartType currentGamePartType = GamePartType::Part_1;
};

/// From `i` to `j`, both included.
struct Pair {
  Pair operator+(Pair other) const { return {i + other.i, j + other.j}; }
  std::string ToString() const { return fmt::format("({},{})", i, j); }

  int i = 0;
  int j = 0;
};

struct DebugUtils {
  static inline const std::map<GamePartType, Pair> LocationsForMap{{GamePartType::Part_1, {0, 15}},
                                                                   {GamePartType::Part_2, {15, 29}}};

  static Pair GetLocationsRangeForPart(GamePartType partType) { return LocationsForMap.at(partType); }
  /// The first chapter that has it, or `ComingSoon`.
  static GamePartType GetPartTypeOfLocation(LocName locName);
};

}  // namespace core

#pragma once

#include "location/texts/location_texts_data.h"

namespace story::tower {

using namespace location;

/// The tower's words. The fields that no script reads are shown by the scene through their names.
class TextData_TheTower : public LocationTextsData {
 public:
  static void Describe(Type<TextData_TheTower>& type);

  /// Said at a tap on the ladder: while no rung is back, and once one is.
  LocationText LadderDoesntFixed;
  LocationText LadderPartiallyFixed;
  /// What Dalvo sees through the telescope.
  LocationText ClueText;
  LocationText GatesZoom, ClimbsUpstairsZoom, EntersTheRoom, SafeMinigame, StarsMinigame;
  LocationText Backpack_Brush, Backpack_Telescope, Backpack_Feed, Backpack_Axe, Backpack_Dye, Backpack_Key;
};

}  // namespace story::tower

#pragma once

#include "location/texts/location_texts_data.h"

namespace story::hermits_house {

using namespace location;

/// The words of the hermit's house. The code reads only the closing conversation; the scene shows the rest by name.
class TextData_HermitsHouse : public LocationTextsData {
 public:
  static void Describe(Type<TextData_HermitsHouse>& type);

  /// Becky first, then the Sheriff, and so on.
  std::vector<LocationText> BeckyDialog;
  LocationText EntersHouse;
  LocationText OpensKidsBook;
  LocationText SafeZoom;
  LocationText IfSheriffIsOutside;
  LocationText IfSheriffIsInside;
  LocationText backpack_door_handle;
  LocationText backpack_ruler;
  LocationText backpack_wooden_rod;
  LocationText backpack_coconut;
  LocationText backpack_scissors;
};

}  // namespace story::hermits_house

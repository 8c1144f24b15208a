#pragma once

#include "location/texts/location_texts_data.h"

namespace story::bills_house {

using namespace location;

/// The words of Billy's house. Fields that no script reads are found by name from the scene.
class TextData_BillsHouse : public LocationTextsData {
 public:
  static void Describe(Type<TextData_BillsHouse>& type);

  LocationText DalvoClicksOnClosedDoorFirstTime;
  LocationText DalvoClicksOnClosedDoorSecondTime;
  LocationText DalvoEntersHouse;
  LocationText PoemZoom;
  LocationText BriefcaseZoom;
  LocationText MagnetMinigame;
  /// Billy and Dalvo in turn, Billy first.
  std::vector<LocationText> DalvoBillyDialog;
  LocationText backpack_glass;
  LocationText backpack_silver_key;
  LocationText backpack_gramophone_handle;
  LocationText backpack_audio_tape;
};

}  // namespace story::bills_house

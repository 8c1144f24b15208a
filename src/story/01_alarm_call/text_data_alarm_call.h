/*
 * Holds the location's texts as plain data, which other classes reach through their location with
 * LocText.
 */
#pragma once

#include "location/texts/location_texts_data.h"

namespace story::alarm_call {

using namespace location;

class TextData_AlarmCall : public LocationTextsData {
 public:
  static void Describe(Type<TextData_AlarmCall>& type);

  LocationText MotherClickedFirst;
  // Used for each tap after the first, until she is given her medicine.
  LocationText MotherClickedSecond;
  LocationText MotherAfterDrinkingMedicine;
  LocationText DalvoTriesToGiveMomWater;
  LocationText ZoomWaterMeter;
  LocationText RemoteControlPushFirstTime;
  LocationText ZoomToothbrush;
  /// Dalvo speaks first.
  std::vector<LocationText> phoneDalvoAndPhilDialog;
  LocationText videotape, banknote, batteries, phoneBook, tablets;
};

}  // namespace story::alarm_call

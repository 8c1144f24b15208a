#pragma once

#include "location/location.h"

namespace story::alarm_call {

using namespace location;

class TextData_AlarmCall : public LocationTextsData {
 public:
  static void Describe(Type<TextData_AlarmCall>& type);

  LocationText MotherClickedFirst;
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

/// Dalvo's home.
class LocAlarmCall : public Location {
 public:
  static void Describe(Type<LocAlarmCall>& type) { type.Base<Location>(); }
  core::LocName LocName() const override { return core::LocName::AlarmCall; }

 private:
  /// The phone call has the last word.
  Routine ShowFinalCharacterDialog(Action dialogProcessFinished, bool isMonolog) override;
};

}  // namespace story::alarm_call

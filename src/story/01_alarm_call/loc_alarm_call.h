#pragma once

#include "location/location.h"
#include "story/01_alarm_call/text_data_alarm_call.h"

namespace story::alarm_call {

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

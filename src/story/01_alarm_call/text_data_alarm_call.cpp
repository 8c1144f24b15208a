/*
 * Makes the location's texts known to the component system by field name. The four that
 * DalvosMother and ItemClue_AlarmCall read are Required, and the rest are plain Fields. A new text
 * needs both a member in the class and an entry here.
 */
#include "story/01_alarm_call/text_data_alarm_call.h"

namespace story::alarm_call {

void TextData_AlarmCall::Describe(Type<TextData_AlarmCall>& type) {
  using Self = TextData_AlarmCall;
  type.Base<LocationTextsData>();
  type.Required("MotherClickedFirst", &Self::MotherClickedFirst);
  type.Required("MotherClickedSecond", &Self::MotherClickedSecond);
  type.Required("MotherAfterDrinkingMedicine", &Self::MotherAfterDrinkingMedicine);
  type.Required("phoneDalvoAndPhilDialog", &Self::phoneDalvoAndPhilDialog);
  type.Field("DalvoTriesToGiveMomWater", &Self::DalvoTriesToGiveMomWater);
  type.Field("ZoomWaterMeter", &Self::ZoomWaterMeter).Field("ZoomToothbrush", &Self::ZoomToothbrush);
  type.Field("RemoteControlPushFirstTime", &Self::RemoteControlPushFirstTime);
  type.Field("videotape", &Self::videotape).Field("banknote", &Self::banknote).Field("batteries", &Self::batteries);
  type.Field("phoneBook", &Self::phoneBook).Field("tablets", &Self::tablets);
}
REGISTER_COMPONENT(TextData_AlarmCall);

}  // namespace story::alarm_call

/*
 * Binds the hospital's texts to the names under which data supplies them, in addition to those of
 * the base.
 */
#include "story/07_hospital/text_data_hospital.h"

namespace story::hospital {

void TextData_Hospital::Describe(Type<TextData_Hospital>& type) {
  using Self = TextData_Hospital;
  // Brings in what LocationTextsData describes; the lines below add this location's own texts.
  type.Base<LocationTextsData>();
  // Data must use the key's exact spelling: "Phill" here, but "Phil" in PhilBeforeClueText.
  type.Required("PhillDalvoClueConversation", &Self::PhillDalvoClueConversation);
  type.Required("DalvoEndText", &Self::DalvoEndText).Required("PhilBeforeClueText", &Self::PhilBeforeClueText);
  type.Required("NurseBeforeStethoscopeText", &Self::NurseBeforeStethoscopeText);
  type.Required("NurseAfterStethoscopeText", &Self::NurseAfterStethoscopeText);
  type.Required("dalvo_enters_patient_room_first_time", &Self::dalvo_enters_patient_room_first_time);
  type.Required("dalvo_starts_eggs_minigame", &Self::dalvo_starts_eggs_minigame);
  type.Required("dalvo_starts_color_sticks_minigame", &Self::dalvo_starts_color_sticks_minigame);
  type.Required("backpack_stethoscope", &Self::backpack_stethoscope);
  type.Required("backpack_extension_cord_socket", &Self::backpack_extension_cord_socket);
  type.Required("backpack_extension_cord", &Self::backpack_extension_cord);
}
REGISTER_COMPONENT(TextData_Hospital);

}  // namespace story::hospital

/*
 * Binds the texts of one location to the keys they carry in content data and registers the
 * component that holds them.
 */
#include "story/new_life/text_data_new_life.h"

namespace story::new_life {

// The keys are plain strings that the compiler does not compare with the member names; a text
// added to the class needs its own line here, or nothing in this function binds it.
void TextData_NewLife::Describe(Type<TextData_NewLife>& type) {
  using Self = TextData_NewLife;
  // Brings in whatever LocationTextsData describes, so its keys are not repeated here.
  type.Base<LocationTextsData>();
  type.Required("mikeSaysAfterComp", &Self::mikeSaysAfterComp);
  type.Required("quorrinWakeupText", &Self::quorrinWakeupText);
  type.Required("mikeSpeaksAboutFloppyText", &Self::mikeSpeaksAboutFloppyText);
  type.Required("mikeFinalText", &Self::mikeFinalText);
  type.Required("infoCoffee_1", &Self::infoCoffee_1).Required("infoCoffee_2", &Self::infoCoffee_2);
  type.Required("infoForBook", &Self::infoForBook);
  type.Required("infoForPen_1", &Self::infoForPen_1).Required("infoForPen_2", &Self::infoForPen_2);
  type.Required("infoFloppy_1", &Self::infoFloppy_1).Required("infoFloppy_2", &Self::infoFloppy_2);
  type.Required("infoLaptop_1", &Self::infoLaptop_1).Required("infoLaptop_2", &Self::infoLaptop_2);
  type.Required("infoLaptop_3", &Self::infoLaptop_3);
  type.Required("audioTape_1", &Self::audioTape_1).Required("audioTape_2", &Self::audioTape_2);
  type.Required("audioTape_3", &Self::audioTape_3).Required("audioTape_4", &Self::audioTape_4);
  type.Required("audioTape_5", &Self::audioTape_5);
  type.Required("clue_1", &Self::clue_1).Required("clue_2", &Self::clue_2).Required("clue_3", &Self::clue_3);
  type.Required("backpackCassette", &Self::backpackCassette).Required("backpackFloppy", &Self::backpackFloppy);
}
REGISTER_COMPONENT(TextData_NewLife);

}  // namespace story::new_life

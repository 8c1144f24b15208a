/*
 * Binds each text of the location to the name under which the scene data holds it, on top of what
 * the base text type describes. All of them are required, and a name here has to stay in step with
 * the scene when its member is renamed.
 */
#include "story/09_bills_house/text_data_bills_house.h"

namespace story::bills_house {

void TextData_BillsHouse::Describe(Type<TextData_BillsHouse>& type) {
  using Self = TextData_BillsHouse;
  type.Base<LocationTextsData>();
  type.Required("DalvoClicksOnClosedDoorFirstTime", &Self::DalvoClicksOnClosedDoorFirstTime);
  type.Required("DalvoClicksOnClosedDoorSecondTime", &Self::DalvoClicksOnClosedDoorSecondTime);
  type.Required("DalvoEntersHouse", &Self::DalvoEntersHouse).Required("PoemZoom", &Self::PoemZoom);
  type.Required("BriefcaseZoom", &Self::BriefcaseZoom).Required("MagnetMinigame", &Self::MagnetMinigame);
  // The one list among single texts; its order is the order of speaking.
  type.Required("DalvoBillyDialog", &Self::DalvoBillyDialog);
  type.Required("backpack_glass", &Self::backpack_glass).Required("backpack_silver_key", &Self::backpack_silver_key);
  type.Required("backpack_gramophone_handle", &Self::backpack_gramophone_handle);
  type.Required("backpack_audio_tape", &Self::backpack_audio_tape);
}
REGISTER_COMPONENT(TextData_BillsHouse);

}  // namespace story::bills_house

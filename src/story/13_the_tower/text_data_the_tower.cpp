/*
 * Registers each text of the location as required, under a name equal to its member's.
 * LadderControl reads the two ladder texts through the members.
 */
#include "story/13_the_tower/text_data_the_tower.h"

namespace story::tower {

void TextData_TheTower::Describe(Type<TextData_TheTower>& type) {
  using Self = TextData_TheTower;
  type.Base<LocationTextsData>();
  // The string is the name by which the scene's data finds the text, so it must change together
  // with that data; the member's own name doesn't matter to it.
  type.Required("LadderDoesntFixed", &Self::LadderDoesntFixed);
  type.Required("LadderPartiallyFixed", &Self::LadderPartiallyFixed);
  type.Required("ClueText", &Self::ClueText);
  type.Required("GatesZoom", &Self::GatesZoom).Required("ClimbsUpstairsZoom", &Self::ClimbsUpstairsZoom);
  type.Required("EntersTheRoom", &Self::EntersTheRoom).Required("SafeMinigame", &Self::SafeMinigame);
  type.Required("StarsMinigame", &Self::StarsMinigame);
  type.Required("Backpack_Brush", &Self::Backpack_Brush).Required("Backpack_Telescope", &Self::Backpack_Telescope);
  type.Required("Backpack_Feed", &Self::Backpack_Feed).Required("Backpack_Axe", &Self::Backpack_Axe);
  type.Required("Backpack_Dye", &Self::Backpack_Dye).Required("Backpack_Key", &Self::Backpack_Key);
}
REGISTER_COMPONENT(TextData_TheTower);

}  // namespace story::tower

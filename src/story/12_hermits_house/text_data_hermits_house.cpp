/*
 * Ties each text of this location to the name under which the scene's data refers to it. The
 * closing conversation is a list of lines, the others are single texts. A name changed here has to
 * be changed in that data too.
 */
#include "story/12_hermits_house/text_data_hermits_house.h"

namespace story::hermits_house {

void TextData_HermitsHouse::Describe(Type<TextData_HermitsHouse>& type) {
  using Self = TextData_HermitsHouse;
  type.Base<LocationTextsData>().Required("BeckyDialog", &Self::BeckyDialog);
  type.Required("EntersHouse", &Self::EntersHouse).Required("OpensKidsBook", &Self::OpensKidsBook);
  type.Required("SafeZoom", &Self::SafeZoom);
  type.Required("IfSheriffIsOutside", &Self::IfSheriffIsOutside)
      .Required("IfSheriffIsInside", &Self::IfSheriffIsInside);
  type.Required("backpack_door_handle", &Self::backpack_door_handle).Required("backpack_ruler", &Self::backpack_ruler);
  type.Required("backpack_wooden_rod", &Self::backpack_wooden_rod);
  type.Required("backpack_coconut", &Self::backpack_coconut).Required("backpack_scissors", &Self::backpack_scissors);
}
REGISTER_COMPONENT(TextData_HermitsHouse);

}  // namespace story::hermits_house

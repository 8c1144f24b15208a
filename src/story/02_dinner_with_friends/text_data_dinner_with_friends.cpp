/*
 * Describes the dinner location's texts to the component system, pairing a string key with a
 * member for each one. All the texts declared in this class are marked as required, and the class
 * has no logic of its own to choose or order lines.
 */
#include "story/02_dinner_with_friends/text_data_dinner_with_friends.h"

namespace story::dinner_with_friends {

void TextData_DinnerWithFriends::Describe(Type<TextData_DinnerWithFriends>& type) {
  using Self = TextData_DinnerWithFriends;
  type.Base<LocationTextsData>();
  // Key and member are spelled alike throughout, but a key is a plain string that renaming the
  // member does not change.
  type.Required("PhillDalvoConversation", &Self::PhillDalvoConversation);
  type.Required("dalvo_after_phil_leaves_in_clue", &Self::dalvo_after_phil_leaves_in_clue);
  type.Required("jukebox_disco_text", &Self::jukebox_disco_text);
  type.Required("jukebox_pop_text", &Self::jukebox_pop_text);
  type.Required("jukebox_rock_text", &Self::jukebox_rock_text);
  type.Required("jukebox_jazz_text", &Self::jukebox_jazz_text);
  type.Required("dalvo_enters_cafe", &Self::dalvo_enters_cafe);
  type.Required("dalvo_jukebox_box_zoom", &Self::dalvo_jukebox_box_zoom);
  type.Required("dalvo_zooms_in_candy_machine_first_time", &Self::dalvo_zooms_in_candy_machine_first_time);
  type.Required("dalvo_starts_drawing_minigame", &Self::dalvo_starts_drawing_minigame);
  type.Required("backpack_coin", &Self::backpack_coin);
  type.Required("backpack_food", &Self::backpack_food);
  type.Required("backpack_nippers", &Self::backpack_nippers);
  type.Required("backpack_pin", &Self::backpack_pin);
}
REGISTER_COMPONENT(TextData_DinnerWithFriends);

}  // namespace story::dinner_with_friends

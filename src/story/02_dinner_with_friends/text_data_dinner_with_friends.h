/*
 * Holds the lines of the dinner location as public data for other code to read, with one
 * conversation kept as a list and the rest as single texts.
 */
#pragma once

#include "location/texts/location_texts_data.h"

namespace story::dinner_with_friends {

using namespace location;

class TextData_DinnerWithFriends : public LocationTextsData {
 public:
  static void Describe(Type<TextData_DinnerWithFriends>& type);

  /// Dalvo and Phil in turn.
  std::vector<LocationText> PhillDalvoConversation;
  LocationText dalvo_after_phil_leaves_in_clue;
  // Each kind of music has its own field, so a caller picks by name, not by index.
  LocationText jukebox_disco_text;
  LocationText jukebox_pop_text;
  LocationText jukebox_rock_text;
  LocationText jukebox_jazz_text;
  LocationText dalvo_enters_cafe;
  LocationText dalvo_jukebox_box_zoom;
  LocationText dalvo_zooms_in_candy_machine_first_time;
  LocationText dalvo_starts_drawing_minigame;
  LocationText backpack_coin;
  LocationText backpack_food;
  LocationText backpack_nippers;
  LocationText backpack_pin;
};

}  // namespace story::dinner_with_friends

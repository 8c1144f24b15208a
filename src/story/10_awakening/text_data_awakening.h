/*
 * Holds the words of one location as plain public data, filled through the type description and
 * read by member or by name. In the conversations where two speakers alternate, the position gives
 * the speaker: in phoneCall entries 0 and 2 are the nurse's and entries 1 and 3 the Sheriff's.
 * Inserting a single line there would shift every later one to the other speaker.
 */
#pragma once

#include "location/texts/location_texts_data.h"

namespace story::awakening {

using namespace location;

/// The words of intensive care. Fields that no script reads are found by name from the scene.
class TextData_Awakening : public LocationTextsData {
 public:
  // Has to name each member below; one that is declared but not described cannot be found by its
  // name.
  static void Describe(Type<TextData_Awakening>& type);

  /// The nurse and the Sheriff in turn, the nurse first.
  std::vector<LocationText> phoneCall;
  /// Over the walkie-talkie, Dalvo first.
  std::vector<LocationText> wtTalk;
  /// Phil and Dalvo in turn, Phil first.
  std::vector<LocationText> dalvoAndPhilTalk;
  // From here on each member is a single text, so its place among the others carries no meaning.
  LocationText sheriffOnPhoneIfNoNumber;
  LocationText sheriff_enters_ambulance;
  LocationText dalvo_after_switchig_back_to_him_after_reception_woman_gone;
  LocationText dalvo_enters_elevator_first_time;

  LocationText phoneNumberZoomText;
  LocationText sheriff_clicks_on_enterance_door_first_time;
  LocationText sheriff_clicks_on_enterance_door_seecond_time;
  LocationText sheriff_starts_lights_minigame;
  LocationText lights_minigane_text;
  LocationText old_man_on_click_dd;
  LocationText old_man_on_dragging_water_before_measuring_blood_dd;
  LocationText sheriff_starts_drugs_minigame_dd;
  LocationText drags_minigame_text_dd;
  LocationText sheriff_is_going_to_measure_blood_pressure_dd;
  LocationText sheriff_finishes_measuring_blood_pressure;
  LocationText old_man_talks_to_sheriff_after_measuring;
  LocationText sheriff_finishes_measuring_blood_pressure_2;
  LocationText old_man_talks_to_sheriff_after_drinking_drags;
  LocationText sheriff_talks_to_old_man_after_he_thanks_him;
  LocationText shriff_talks_to_himself_after_phone_call;
  LocationText dalvo_enters_icr_first_time;
  // Two separate members and not a list, so each can be asked for by its own name.
  LocationText nurse_to_dalvo_1;
  LocationText nurse_to_dalvo_2;
  LocationText dalvo_on_clue_if_he_wants_to_pull_rope_too_ealry;
  LocationText phil_talks_on_clue_before_music_and_on_each_click;
  LocationText emergency_label_text;
  LocationText drug_reception_note_text;
  LocationText drug_elevator_poster_title;
  LocationText drug_elevator_poster_text;
  LocationText drug_outdoor_flyer_title_text;
  LocationText drug_outdoor_flyer_text;
  LocationText drug_medical_card_text;
  LocationText drug_radio_ad_text_1;
  LocationText drug_radio_ad_text_2;
  LocationText drug_radio_ad_text_3;
  LocationText drug_radio_ad_text_4;
  LocationText backpack_cuff;
  LocationText backpack_headphones;
  LocationText backpack_coin;
  LocationText backpack_rag;
  LocationText backpack_blood_pressure_monitor;
  LocationText backpack_elevator_card;
  LocationText backpack_x_ray_image;
  LocationText backpack_ammonia;
};

}  // namespace story::awakening

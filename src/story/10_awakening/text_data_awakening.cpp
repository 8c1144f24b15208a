/*
 * Lists the texts of the location for the type system, tying each member to a string name. Nothing
 * is computed here: the work is in the pairing, since a text can be looked up by its string
 * without code that mentions the member. The entries follow the order of the declarations in the
 * header, which makes a left-out one easy to spot.
 */
#include "story/10_awakening/text_data_awakening.h"

namespace story::awakening {

// Each string equals its member's name letter by letter. The strings serve as keys, so renaming
// one also means renaming it wherever the scene uses it; spellings such as "seecond" and "ealry"
// have to stay alike on both sides. A new text needs a declaration in the header and an entry
// here.
void TextData_Awakening::Describe(Type<TextData_Awakening>& type) {
  using Self = TextData_Awakening;
  // Brings in what the base class describes, so that its texts belong to this type too.
  type.Base<LocationTextsData>();
  // The three conversations are lists of lines, unlike the entries after them, which hold one text
  // each.
  type.Required("phoneCall", &Self::phoneCall);
  type.Required("wtTalk", &Self::wtTalk);
  type.Required("dalvoAndPhilTalk", &Self::dalvoAndPhilTalk);
  type.Required("sheriffOnPhoneIfNoNumber", &Self::sheriffOnPhoneIfNoNumber);
  type.Required("sheriff_enters_ambulance", &Self::sheriff_enters_ambulance);
  type.Required("dalvo_after_switchig_back_to_him_after_reception_woman_gone",
                &Self::dalvo_after_switchig_back_to_him_after_reception_woman_gone);
  type.Required("dalvo_enters_elevator_first_time", &Self::dalvo_enters_elevator_first_time);
  type.Required("phoneNumberZoomText", &Self::phoneNumberZoomText);
  // The first and the second click have separate entries, so whoever picks the text also has to
  // know which click it is.
  type.Required("sheriff_clicks_on_enterance_door_first_time", &Self::sheriff_clicks_on_enterance_door_first_time);
  type.Required("sheriff_clicks_on_enterance_door_seecond_time", &Self::sheriff_clicks_on_enterance_door_seecond_time);
  type.Required("sheriff_starts_lights_minigame", &Self::sheriff_starts_lights_minigame);
  type.Required("lights_minigane_text", &Self::lights_minigane_text);
  type.Required("old_man_on_click_dd", &Self::old_man_on_click_dd);
  type.Required("old_man_on_dragging_water_before_measuring_blood_dd",
                &Self::old_man_on_dragging_water_before_measuring_blood_dd);
  type.Required("sheriff_starts_drugs_minigame_dd", &Self::sheriff_starts_drugs_minigame_dd);
  type.Required("drags_minigame_text_dd", &Self::drags_minigame_text_dd);
  type.Required("sheriff_is_going_to_measure_blood_pressure_dd", &Self::sheriff_is_going_to_measure_blood_pressure_dd);
  // This entry and the one ending in _2 are independent texts; the number is part of the key and
  // not an index.
  type.Required("sheriff_finishes_measuring_blood_pressure", &Self::sheriff_finishes_measuring_blood_pressure);
  type.Required("old_man_talks_to_sheriff_after_measuring", &Self::old_man_talks_to_sheriff_after_measuring);
  type.Required("sheriff_finishes_measuring_blood_pressure_2", &Self::sheriff_finishes_measuring_blood_pressure_2);
  type.Required("old_man_talks_to_sheriff_after_drinking_drags", &Self::old_man_talks_to_sheriff_after_drinking_drags);
  type.Required("sheriff_talks_to_old_man_after_he_thanks_him", &Self::sheriff_talks_to_old_man_after_he_thanks_him);
  type.Required("shriff_talks_to_himself_after_phone_call", &Self::shriff_talks_to_himself_after_phone_call);
  type.Required("dalvo_enters_icr_first_time", &Self::dalvo_enters_icr_first_time);
  type.Required("nurse_to_dalvo_1", &Self::nurse_to_dalvo_1);
  type.Required("nurse_to_dalvo_2", &Self::nurse_to_dalvo_2);
  type.Required("dalvo_on_clue_if_he_wants_to_pull_rope_too_ealry",
                &Self::dalvo_on_clue_if_he_wants_to_pull_rope_too_ealry);
  type.Required("phil_talks_on_clue_before_music_and_on_each_click",
                &Self::phil_talks_on_clue_before_music_and_on_each_click);
  type.Required("emergency_label_text", &Self::emergency_label_text);
  type.Required("drug_reception_note_text", &Self::drug_reception_note_text);
  type.Required("drug_elevator_poster_title", &Self::drug_elevator_poster_title);
  type.Required("drug_elevator_poster_text", &Self::drug_elevator_poster_text);
  type.Required("drug_outdoor_flyer_title_text", &Self::drug_outdoor_flyer_title_text);
  type.Required("drug_outdoor_flyer_text", &Self::drug_outdoor_flyer_text);
  type.Required("drug_medical_card_text", &Self::drug_medical_card_text);
  // The four parts of the radio text are separate keys, not a list like phoneCall. A fifth part
  // would need its own member and entry.
  type.Required("drug_radio_ad_text_1", &Self::drug_radio_ad_text_1);
  type.Required("drug_radio_ad_text_2", &Self::drug_radio_ad_text_2);
  type.Required("drug_radio_ad_text_3", &Self::drug_radio_ad_text_3);
  type.Required("drug_radio_ad_text_4", &Self::drug_radio_ad_text_4);
  // The backpack entries share a prefix, but nothing here builds a key from it: each name is
  // written out in full.
  type.Required("backpack_cuff", &Self::backpack_cuff);
  type.Required("backpack_headphones", &Self::backpack_headphones);
  type.Required("backpack_coin", &Self::backpack_coin);
  type.Required("backpack_rag", &Self::backpack_rag);
  type.Required("backpack_blood_pressure_monitor", &Self::backpack_blood_pressure_monitor);
  type.Required("backpack_elevator_card", &Self::backpack_elevator_card);
  type.Required("backpack_x_ray_image", &Self::backpack_x_ray_image);
  type.Required("backpack_ammonia", &Self::backpack_ammonia);
}
REGISTER_COMPONENT(TextData_Awakening);

}  // namespace story::awakening

/*
 * Binds each of the school's texts to a name. Scripts read some of the fields directly, while the
 * scene reaches others by these strings, so a string changed here has to change in the scene as
 * well. A field is either a single text or a list with one entry to a line of talk.
 */
#include "story/05_school/text_data_school.h"

namespace story::school {

void TextData_School::Describe(Type<TextData_School>& type) {
  using Self = TextData_School;
  type.Base<LocationTextsData>();
  // LocSchool plays this before it reports the opening as finished, and leaves it out when the
  // hallway is already open.
  type.Required("dalvoSheriffInitialConversation", &Self::dalvoSheriffInitialConversation);
  type.Required("dalvoEntersHallwayFirstTime", &Self::dalvoEntersHallwayFirstTime);
  type.Required("dalvoEntersDirectorRoom", &Self::dalvoEntersDirectorRoom);
  type.Required("dalvoUsesCrowbar_1", &Self::dalvoUsesCrowbar_1);
  type.Required("dalvoUsesCrowbar_2", &Self::dalvoUsesCrowbar_2);
  type.Required("dalvoClickVentilationFirstTime", &Self::dalvoClickVentilationFirstTime);
  type.Required("dalvoClickVentilationOpenFirstTime", &Self::dalvoClickVentilationOpenFirstTime);
  type.Required("dalvoClickVentilation_NO_WT", &Self::dalvoClickVentilation_NO_WT);
  type.Required("dalvoOpensAlarmLidAlarmMinigame", &Self::dalvoOpensAlarmLidAlarmMinigame);
  // Played by WiresControl. The name is one T away from dalvoAndSheriffWTalk below, which is a
  // talk with the principal, so the two are easily swapped.
  type.Required("dalvoAndSheriffWTTalk", &Self::dalvoAndSheriffWTTalk);
  // Shown when the lose effect has ended, not at the moment of the wrong cut.
  type.Required("dalvoWrongWireCut", &Self::dalvoWrongWireCut);
  type.Required("dalvoRightWireCut", &Self::dalvoRightWireCut);
  // Follows dalvoRightWireCut: the win shows that line first, and its end starts this talk.
  type.Required("dalvoSheriff_WT_TalkAfterAlarmOff", &Self::dalvoSheriff_WT_TalkAfterAlarmOff);
  type.Required("sheriffGivesKeyPicksToDalvo", &Self::sheriffGivesKeyPicksToDalvo);
  type.Required("sheriffRockHitAlarmOn_1", &Self::sheriffRockHitAlarmOn_1);
  type.Required("sheriffRockHitAlarmOn_2", &Self::sheriffRockHitAlarmOn_2);
  type.Required("sheriffTriesEnterVentilation", &Self::sheriffTriesEnterVentilation);
  type.Required("sheriffTriesDropKeysWhenNoPaper", &Self::sheriffTriesDropKeysWhenNoPaper);
  type.Required("principal_says_something_on_clue_in_cycle_dd", &Self::principal_says_something_on_clue_in_cycle_dd);
  type.Required("dalvo_on_clue_after_principal_repeats_about_his_daughter_dd",
                &Self::dalvo_on_clue_after_principal_repeats_about_his_daughter_dd);
  type.Required("principal_wakes_up_after_showing_him_photo_dd", &Self::principal_wakes_up_after_showing_him_photo_dd);
  type.Required("dalvoAndSheriffWTalk", &Self::dalvoAndSheriffWTalk);
  type.Required("bpKeysTitle", &Self::bpKeysTitle);
  type.Required("bpSubstanceTitle", &Self::bpSubstanceTitle);
  type.Required("bpPhoto", &Self::bpPhoto);
  type.Required("digitsMGInitial", &Self::digitsMGInitial);
  type.Required("dalvoStartsAlarmMinigame", &Self::dalvoStartsAlarmMinigame);
  type.Required("dalvoDoorOpenMinigame", &Self::dalvoDoorOpenMinigame);
  type.Required("dalvo_zooms_principal_locked_door", &Self::dalvo_zooms_principal_locked_door);
  type.Required("sheriffGivesUnlockerToDalvo", &Self::sheriffGivesUnlockerToDalvo);
  // The odd capital in USe is part of the name; change it on one side only and the scene no longer
  // finds the text.
  type.Required("dalvoTriesToUSeKeysOnWrongDoor", &Self::dalvoTriesToUSeKeysOnWrongDoor);
}
REGISTER_COMPONENT(TextData_School);

}  // namespace story::school

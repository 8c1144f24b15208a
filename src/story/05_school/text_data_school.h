#pragma once

#include "location/texts/location_texts_data.h"

namespace story::school {

using namespace location;

/// The school's words. A conversation is one line to an entry, in turn. The fields that no script reads are shown by
/// the scene through their names.
class TextData_School : public LocationTextsData {
 public:
  static void Describe(Type<TextData_School>& type);

  /// Dalvo and the Sheriff, Dalvo first.
  std::vector<LocationText> dalvoSheriffInitialConversation;
  LocationText dalvoEntersHallwayFirstTime;
  LocationText dalvoEntersDirectorRoom;
  LocationText dalvoUsesCrowbar_1;
  LocationText dalvoUsesCrowbar_2;
  std::vector<LocationText> dalvoClickVentilationFirstTime;
  /// The same talk, had when the Sheriff has taken the grille off already.
  std::vector<LocationText> dalvoClickVentilationOpenFirstTime;
  LocationText dalvoClickVentilation_NO_WT;
  LocationText dalvoOpensAlarmLidAlarmMinigame;
  std::vector<LocationText> dalvoAndSheriffWTTalk;
  LocationText dalvoWrongWireCut;
  LocationText dalvoRightWireCut;
  std::vector<LocationText> dalvoSheriff_WT_TalkAfterAlarmOff;
  LocationText sheriffGivesKeyPicksToDalvo;
  LocationText sheriffRockHitAlarmOn_1;
  LocationText sheriffRockHitAlarmOn_2;
  LocationText sheriffTriesEnterVentilation;
  LocationText sheriffTriesDropKeysWhenNoPaper;
  LocationText principal_says_something_on_clue_in_cycle_dd;
  LocationText dalvo_on_clue_after_principal_repeats_about_his_daughter_dd;
  LocationText principal_wakes_up_after_showing_him_photo_dd;
  /// The principal and Dalvo after the waking, Dalvo first.
  std::vector<LocationText> dalvoAndSheriffWTalk;
  LocationText bpKeysTitle, bpSubstanceTitle, bpPhoto;
  LocationText digitsMGInitial;
  LocationText dalvoStartsAlarmMinigame;
  LocationText dalvoDoorOpenMinigame;
  LocationText dalvo_zooms_principal_locked_door;
  LocationText sheriffGivesUnlockerToDalvo;
  LocationText dalvoTriesToUSeKeysOnWrongDoor;
};

}  // namespace story::school

/*
 * Holds the hospital's texts as public fields that Describe binds to named data.
 */
#pragma once

#include "location/texts/location_texts_data.h"

namespace story::hospital {

using namespace location;

class TextData_Hospital : public LocationTextsData {
 public:
  static void Describe(Type<TextData_Hospital>& type);

  /// Phil and Dalvo in turn, Phil first.
  std::vector<LocationText> PhillDalvoClueConversation;
  LocationText DalvoEndText;
  LocationText PhilBeforeClueText;
  LocationText NurseBeforeStethoscopeText;
  LocationText NurseAfterStethoscopeText;
  // The key in Describe is a separate string, so renaming this member alone does not change the
  // name that data uses.
  LocationText dalvo_enters_patient_room_first_time;
  LocationText dalvo_starts_eggs_minigame;
  LocationText dalvo_starts_color_sticks_minigame;
  LocationText backpack_stethoscope;
  LocationText backpack_extension_cord_socket;
  LocationText backpack_extension_cord;
};

}  // namespace story::hospital

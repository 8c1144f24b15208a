/*
 * Declares a component that adds a set of location-specific texts to the common ones and describes
 * them by key for loading from data.
 */
#pragma once

#include "location/texts/location_texts_data.h"

namespace story::new_life {

using namespace location;

class TextData_NewLife : public LocationTextsData {
 public:
  // Pairs a data key with each LocationText below; a field left out there would stay as its
  // constructor left it.
  static void Describe(Type<TextData_NewLife>& type);

  LocationText mikeSaysAfterComp;
  LocationText quorrinWakeupText;
  LocationText mikeSpeaksAboutFloppyText;
  /// Said as the robot wakes; the only one that code reads.
  LocationText mikeFinalText;
  LocationText infoCoffee_1;
  LocationText infoCoffee_2;
  LocationText infoForBook;
  LocationText infoForPen_1;
  LocationText infoForPen_2;
  LocationText infoFloppy_1;
  LocationText infoFloppy_2;
  LocationText infoLaptop_1;
  LocationText infoLaptop_2;
  LocationText infoLaptop_3;
  LocationText audioTape_1;
  LocationText audioTape_2;
  LocationText audioTape_3;
  LocationText audioTape_4;
  LocationText audioTape_5;
  LocationText clue_1;
  LocationText clue_2;
  LocationText clue_3;
  LocationText backpackCassette;
  LocationText backpackFloppy;
};

}  // namespace story::new_life

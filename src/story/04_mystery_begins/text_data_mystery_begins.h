#pragma once

#include "location/texts/location_texts_data.h"

namespace story::mystery_begins {

using namespace location;

class TextData_MysteryBegins : public LocationTextsData {
 public:
  static void Describe(Type<TextData_MysteryBegins>& type);

  /// Dalvo and Phil's mother in turn, Dalvo first.
  std::vector<LocationText> dalvoAndPhilMomDialog;
  LocationText tamagochiMinigameStart;
  LocationText tamagochiMinigameTitle;
  LocationText phoneMinigameStart;
  /// On the phone's display after a wrong number.
  LocationText phoneMinigameNumberBusy;
  /// Dalvo and the Sheriff in turn, Dalvo first.
  std::vector<LocationText> dalvoAndSheriffDialogViaPhone;
  LocationText philOnClickBeforeClue;
  /// Phil and Dalvo in turn, Phil first.
  std::vector<LocationText> philAndDalvoDialogOnClueStart;

  /// The phonebook, four names and their numbers on each page. The second number of the third page is the Sheriff's.
  std::vector<LocationText> firstPageEntryNames;
  std::vector<LocationText> firstPageEntryNumbers;
  std::vector<LocationText> secondPageEntryNames;
  std::vector<LocationText> secondPageEntryNumbers;
  std::vector<LocationText> thirdPageEntryNames;
  std::vector<LocationText> thirdPageEntryNumbers;
  std::vector<LocationText> fourthPageEntryNames;
  std::vector<LocationText> fourthPageEntryNumbers;

  LocationText keyBP;
  LocationText screwdriverBP;
  LocationText rabbitBP;
  LocationText containerBP;
  LocationText binocularsBP;
};

}  // namespace story::mystery_begins

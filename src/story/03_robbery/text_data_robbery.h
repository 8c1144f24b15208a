#pragma once

#include "location/texts/location_texts_data.h"

namespace story::robbery {

using namespace location;

class TextData_Robbery : public LocationTextsData {
 public:
  static void Describe(Type<TextData_Robbery>& type);

  LocationText SheriffEntersStore;
  LocationText CalculatorMinigame;
  LocationText SafeMinigame;
  LocationText FingerprintZoom;
  /// The Sheriff's two thoughts at a print that he has nothing to lift it with, in turn.
  std::vector<LocationText> FingerprintClickTexts;
  /// Wilkins first, then the Sheriff, and so on.
  std::vector<LocationText> WilkinsAndSheriffDialog;
  /// What Wilkins says, one at a time, when asked again.
  std::vector<LocationText> WilkinsRepeats;
  /// The Sheriff first, then Miss Peterson.
  std::vector<LocationText> SheriffAndMssPetersonClueDialog;
  LocationText FingerprintKit;
  LocationText Fingerprint;
  LocationText LockPick;
  LocationText Stone;
};

}  // namespace story::robbery

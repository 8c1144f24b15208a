#pragma once

#include "location/texts/location_texts_data.h"

namespace story::archive {

using namespace location;

/// The words of the federal archive. The code reads the guard's, the agent's and the terminal's lines; the scene shows
/// the rest by name.
class TextData_Archive : public LocationTextsData {
 public:
  static void Describe(Type<TextData_Archive>& type);

  LocationText GuardClickFirstTime;
  LocationText GuardClickSecondTime;
  LocationText GuardAfterPassNote;
  LocationText FBIAgentText;
  /// The Sheriff first, then the agent, and so on.
  std::vector<LocationText> SheriffFBIAgentDialog;
  LocationText CatchBanditsMinigame;
  LocationText SafeMinigame;
  LocationText FBIAgentInGameText;
  LocationText SheriffInGameText;
  LocationText FBIWinText;
  LocationText FBILoseFirstTimeText;
  LocationText FBILoseSecondTimeText;
  LocationText BadQualityImagePrinted;
  LocationText PaintingZoomText;
  LocationText ComputerZoomText;
  LocationText DBZoomText;
  LocationText DBLoadingText;
  LocationText backpack_milk;
  LocationText backpack_pass;
  LocationText backpack_cup;
  LocationText backpack_flashlight;
  LocationText backpack_cardridge;
};

}  // namespace story::archive

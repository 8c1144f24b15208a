/*
 * Declares the tutorial's texts as plain data, single lines and two conversations, which
 * `LocTutorial` reads through a pointer to const.
 */
#pragma once

#include "location/texts/location_texts_data.h"

namespace story::tutorial {

using namespace location;

class TextData_Tutorial : public LocationTextsData {
 public:
  static void Describe(Type<TextData_Tutorial>& type);

  /// Instructions. What stands in square brackets is stressed.
  LocationText tutWalletText;
  LocationText tutBallStartText, tutBallCollectText;
  LocationText tutDoorOpenText;
  LocationText tutChairSwipeText, tutChairBackDragText, tutChairCollectText;
  LocationText tutPosterClickText, tutDogText;
  LocationText tutFlagSwipeText, tutBatonText;
  LocationText tutExitBtnText, tutCarDoorText, tutFlowersText, tutFlowersFromBPText, tutHeartText;

  /// The Sheriff to himself, and with Loretta.
  LocationText tutSheriffBeforeEnterText, tutSheriffFirstEnterText, tutTalkAboutBatonText;
  // The Sheriff opens the first conversation but not the second, as `ShowDialog_1` and
  // `ShowDialog_2` pass on, so the first element of each must suit its speaker.
  std::vector<LocationText> tutDialogOnWomanEnterText, tutDialogAfterFlowersText;

  LocationText flowerBPItemText;
};

}  // namespace story::tutorial

/*
 * Ties each of the tutorial's texts to the name under which the data supplies it. There is no
 * logic here: `LocTutorial` fetches the filled component in its `Init` and reads the texts from
 * it.
 */
#include "story/00_tutorial/text_data_tutorial.h"

namespace story::tutorial {

void TextData_Tutorial::Describe(Type<TextData_Tutorial>& type) {
  using Self = TextData_Tutorial;
  type.Base<LocationTextsData>();
  // Each name is spelt as its member is. Renaming a member alone leaves the data valid, but
  // changing a string here means changing the data too.
  type.Required("tutWalletText", &Self::tutWalletText);
  type.Required("tutBallStartText", &Self::tutBallStartText);
  type.Required("tutBallCollectText", &Self::tutBallCollectText);
  type.Required("tutDoorOpenText", &Self::tutDoorOpenText);
  type.Required("tutChairSwipeText", &Self::tutChairSwipeText);
  type.Required("tutChairBackDragText", &Self::tutChairBackDragText);
  type.Required("tutChairCollectText", &Self::tutChairCollectText);
  type.Required("tutPosterClickText", &Self::tutPosterClickText);
  type.Required("tutDogText", &Self::tutDogText);
  type.Required("tutFlagSwipeText", &Self::tutFlagSwipeText);
  type.Required("tutBatonText", &Self::tutBatonText);
  type.Required("tutExitBtnText", &Self::tutExitBtnText);
  type.Required("tutCarDoorText", &Self::tutCarDoorText);
  type.Required("tutFlowersText", &Self::tutFlowersText);
  type.Required("tutFlowersFromBPText", &Self::tutFlowersFromBPText);
  type.Required("tutHeartText", &Self::tutHeartText);
  type.Required("tutSheriffBeforeEnterText", &Self::tutSheriffBeforeEnterText);
  // For the first entry to the office, which `LocTutorial::OnScreenSwitched` watches for.
  type.Required("tutSheriffFirstEnterText", &Self::tutSheriffFirstEnterText);
  type.Required("tutTalkAboutBatonText", &Self::tutTalkAboutBatonText);
  // This and the next are lists, one element to a line of conversation.
  type.Required("tutDialogOnWomanEnterText", &Self::tutDialogOnWomanEnterText);
  type.Required("tutDialogAfterFlowersText", &Self::tutDialogAfterFlowersText);
  type.Required("flowerBPItemText", &Self::flowerBPItemText);
}
REGISTER_COMPONENT(TextData_Tutorial);

}  // namespace story::tutorial

/*
 * Runs the school's opening talk and Dalvo's first remarks about two of the rooms. Init fetches
 * the texts and listens for switches between Dalvo's screens, and a switch may then lead to a
 * remark through SayOnce. The two narrative routines wait a frame and end by calling the callback
 * they were given.
 */
#include "story/05_school/loc_school.h"

namespace story::school {

void LocSchool::Describe(Type<LocSchool>& type) {
  using Self = LocSchool;
  type.Base<Location>().Inject(&Self::Constr);
  type.Required("commonScreenControl", &Self::commonScreenControl).Required("sheriffCloud", &Self::sheriffCloud);
  type.Required("hallwayOpenedFlag", &Self::hallwayOpenedFlag);
}
REGISTER_COMPONENT(LocSchool);

void LocSchool::Init() {
  // The talk and the remarks read through this pointer, so it is set before any screen switch is
  // listened to.
  _texts = &LocText<TextData_School>();
  commonScreenControl->Init();
  Location::Init();
  sublocsController->GetSubloc(SublocType::Dalvo)
      ->ScreensController()
      ->OnScreenSwitched.Add(this, &LocSchool::OnDalvoScreenSwitched);
}

Routine LocSchool::ShowInitialCharNarrative(Ref<SubLoc> subloc, Action onFinished) {
  co_await NextFrame();
  if (subloc->SublocType() == SublocType::Dalvo && !hallwayOpenedFlag->IsActive()) {
    co_await commonScreenControl->TalkWithSheriff(_texts->dalvoSheriffInitialConversation);
  }
  // Called with or without the talk, so whoever waits for the opening can go on.
  onFinished();
}

void LocSchool::OnDalvoScreenSwitched(int, int screenIndex) {
  // Once the clue is activated no remark is made, and its flag is not used up either.
  if (clueItem->IsClueActivated) return;
  if (screenIndex == kDirectorRoomScreen) SayOnce(isDalvoTalkedOnDirRoomEnter, _texts->dalvoEntersDirectorRoom);
  if (screenIndex == kHallwayScreen) SayOnce(isDalvoTalkedOnHallwayEnter, _texts->dalvoEntersHallwayFirstTime);
}

void LocSchool::SayOnce(bool& said, const LocationText& text) {
  // The flag goes up before the remark shows, so coming back while it is still on screen does not
  // repeat it.
  if (std::exchange(said, true)) return;
  _narrativeProvider->ShowMonolog(LocationTextExtensions::ConvertToNarrative(text));
}

Routine LocSchool::ShowFinalCharacterDialog(Action dialogProcessFinished, bool) {
  co_await NextFrame();
  dialogProcessFinished();
}

}  // namespace story::school

#pragma once

#include "location/location.h"
#include "story/05_school/common_screen_control.h"
#include "story/05_school/text_data_school.h"

namespace story::school {

/// The school at night. Dalvo is inside and the Sheriff outside; what one of them does opens the way for the other.
class LocSchool : public Location {
 public:
  static void Describe(Type<LocSchool>& type);
  void Constr(NarrativeProvider& narrativeProvider) { _narrativeProvider = narrativeProvider; }

  core::LocName LocName() const override { return core::LocName::School; }
  void Init() override;

 private:
  static constexpr int kHallwayScreen = 1;
  static constexpr int kDirectorRoomScreen = 2;

  /// Only Dalvo's first showing has an opening: a talk with the Sheriff, unless the hallway is open already.
  Routine ShowInitialCharNarrative(Ref<SubLoc> subloc, Action onFinished) override;
  /// The clue has had the last word.
  Routine ShowFinalCharacterDialog(Action dialogProcessFinished, bool isMonolog) override;
  void OnDalvoScreenSwitched(int indexFrom, int screenIndex);
  void SayOnce(bool& said, const LocationText& text);

  Ref<CommonScreenControl> commonScreenControl;
  Ref<NarrativeCloud> sheriffCloud;
  Ref<Node> hallwayOpenedFlag;
  bool isDalvoTalkedOnHallwayEnter = false;
  bool isDalvoTalkedOnDirRoomEnter = false;
  const TextData_School* _texts = nullptr;
};

}  // namespace story::school

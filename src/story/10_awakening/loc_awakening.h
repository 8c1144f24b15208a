#pragma once

#include "location/location.h"
#include "location/talk/walkie_talkie.h"
#include "story/10_awakening/text_data_awakening.h"

namespace story::awakening {

/// Intensive care. The Sheriff works outside, by the ambulance and the coin telephone; Dalvo works inside, from the
/// reception up the elevator to Phil. The Sheriff's call draws the nurse away from her desk.
class LocAwakening : public Location {
 public:
  static void Describe(Type<LocAwakening>& type);

  core::LocName LocName() const override { return core::LocName::Awakening; }
  void Init() override;

  // ---- Bound in the scene

  void OnCoinDroppedInPhone();
  void OnCoinDroppedWrong();
  void DalvoSheriffTalksWalkieTalkie();

  bool IsSheriffTalkedToNurse() const { return isSheriffTalkedToNurse; }

  /// Seconds that each dialling light stays on, and off.
  static constexpr float kDialLightOn = 0.3f, kDialLightOff = 0.2f;
  /// The first screen of each side after the one it opens on.
  static constexpr int kAmbulanceScreen = 1, kElevatorScreen = 1;

  Ref<Node> phoneNarrative;
  Ref<NarrativeCloud> nurseNarrative;
  Ref<NarrativeCloud> sheriffNarrative;
  Ref<WalkieTalkieLocService> walkieTalkieLocService;
  std::vector<Ref<Node>> numbersLights;
  Ref<Node> phoneNumberReadyFlag;
  Ref<ScreensController> sheriffScreensController;
  Ref<ScreensController> dalvoScreensController;
  Ref<SubLocsController> subLocsController;
  Event<> OnWTShown;
  Event<> OnPhoneCallFinished;

 private:
  Routine ShowInitialCharNarrative(Ref<SubLoc> subloc, Action onFinished) override;
  /// Phil and Dalvo have had the last word.
  Routine ShowFinalCharacterDialog(Action dialogProcessFinished, bool isMonolog) override;

  void OnSheriffScreenSwitched(int indexFrom, int indexTo);
  void OnDalvoScreenSwitched(int indexFrom, int indexTo);
  void OnSubLocSwitched();
  void Say(const LocationText& text);
  Routine PhoneCall();
  Routine ShowWalkieTalkie();

  const TextData_Awakening* texts = nullptr;
  bool isAmbulanceFirstEntranceNarrativeShown = false;
  bool isDalvoSpeekAfterSheriffCall = false;
  bool isFirstEnterElevator = false;
  /// Nothing reads it: the room's screen says its own first line.
  [[maybe_unused]] bool isFirstEnterICR = false;
  bool isSheriffTalkedToNurse = false;
};

}  // namespace story::awakening

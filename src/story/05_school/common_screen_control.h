#pragma once

#include "core/narrative/location_text.h"
#include "location/gestures/click_catcher.h"
#include "location/items/item_def_drag.h"
#include "location/sides/sub_locs_controller.h"

namespace story::school {

using namespace location;

/// The front of the school, seen by both: Dalvo from the hall window, the Sheriff from the yard. Each sees the other.
/// The Sheriff breaks a window once the alarm is off and knocks the keys down with a stick; Dalvo's way into the
/// ventilation opens once the cover is off, he has the walkie-talkie and the cat is out of the shaft.
class CommonScreenControl : public Behaviour {
 public:
  static void Describe(Type<CommonScreenControl>& type);
  void Construct(NarrativeProvider& narrativeProvider) { _narrativeProvider = narrativeProvider; }

  /// By the location, before anything is shown.
  void Init();

  void OnVentilationOpened() { _isVentilationOpened = true; }
  void OnGiveWT();
  void LureCatOut();
  void SimulateCatFoodSwipedForSaveState() { LureCatOut(); }
  void OnAlarmOff();
  /// The window as the rock leaves it, at once and without a sound, for a play resumed after it broke.
  void SetGlassBrokenState();
  void OnRockPlacedOnWindow() { StartRoutine(ThrowRock()); }
  void OnStickDropped() { StartRoutine(KnockKeysDown()); }
  void OnStickDroppedInAreaWithWrongCondition();
  void DalvoTryEnterVentilation_NO_WT();
  /// Rings the side switcher until the next switch: the other side has the next move.
  void CueSwitcher();
  /// The same, on the Sheriff's side, once the grille is off, the cat out and the radio given.
  void CueWayIn();
  /// Dalvo and the Sheriff take turns, Dalvo first from the left; the Sheriff talks while his cloud is open.
  Routine TalkWithSheriff(const std::vector<LocationText>& lines);

  bool IsGlassBroken = false;
  bool IsAlarmOff = false;

  Event<> OnRockit;
  Event<> OnGlassBroken;
  Event<> OnSheriffDalvoVentTalkFinished;
  Event<> OnKeyDropped;
  Event<> OnCatJumpedOut;

 private:
  void OnSubLocSwitched();
  void OnDalvoPlacedCrowbar();
  void OnRockPlacedAsDecoy();
  bool IsDalvosSide() const;
  void Say(const LocationText& text);
  Routine TalkAboutVentilation();
  Routine ThrowRock();
  Routine KnockKeysDown();

  Ref<Rig> dalvoAnim, sheriffAnim;
  Ref<SubLocsController> subLocsController;
  /// Seconds.
  float rockThrowDuration = 1;
  float shardsDropDuration = 1.3f;
  Ref<Node> rockTr, rockTargetTr;
  std::vector<Ref<Node>> glassShards;
  Ref<ClickCatcher> windowOpenerClicker;
  Ref<Node> windowZoomed;
  Ref<Node> enterBtnDalvo;
  Ref<ItemDefDrag> crowbarDrag, rockDrag;
  Ref<NarrativeCloud> sheriffCloud;
  Ref<Node> switcherCue;

  Ref<ItemDefDrag> stickForKeys;
  Ref<Node> stickAnim, stickHitPos, keysAnim, keysDropPos;
  /// Seconds, and world units.
  float stickAnimDur = 0.6f;
  float keyDropAnimDur = 0.8f;
  float keyJumpPower = 1;
  Curve keysEase;
  Ref<Node> janPaperFrontDoor;
  SoundInfo stickHitSound;

  bool _isVentilationOpened = false;
  bool _isWTGiven = false;
  bool _isSheriffInWindowZoomed = false;
  bool isRockPlacedFirst = false;
  bool isDalvoUsedCrowbarFirst = false;
  bool _isCatOut = false;
  bool _isVentilationTalkDone = false;
  RoutineHandle ventilationTalk;

  Ref<NarrativeProvider> _narrativeProvider;
};

}  // namespace story::school

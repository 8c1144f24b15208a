/*
 * Joins the Sheriff's and Dalvo's sides of the school front: what one does changes what the other
 * sees and may do. Flags for the alarm, the glass, the vent, the walkie-talkie and the cat gather
 * progress, and OnSubLocSwitched turns them into visible figures, buttons and decoys when the side
 * changes. Init must run first, as it hooks up that switch and the decoy answers. The longer
 * scenes are routines: the talk about the vent, the rock through the window and the keys knocked
 * down.
 */
#include "story/05_school/common_screen_control.h"

#include "location/location.h"
#include "location/screens/ways_out.h"
#include "story/05_school/text_data_school.h"

namespace story::school {
namespace {

/// How far the shards fall, in local units, and the most that each waits before it goes.
constexpr float kShardsFall = 16;
constexpr float kMostShardDelay = 0.3f;
/// The figures' animations.
constexpr const char* kIdle = "idle";
constexpr const char* kTalk = "talk";

}  // namespace

void CommonScreenControl::Describe(Type<CommonScreenControl>& type) {
  using Self = CommonScreenControl;
  type.Inject(&Self::Construct);
  type.Field("dalvoAnim", &Self::dalvoAnim).Field("sheriffAnim", &Self::sheriffAnim);
  type.Required("subLocsController", &Self::subLocsController);
  type.Field("rockThrowDuration", &Self::rockThrowDuration).Field("shardsDropDuration", &Self::shardsDropDuration);
  type.Required("rockTr", &Self::rockTr).Required("rockTargetTr", &Self::rockTargetTr);
  type.Required("glassShards", &Self::glassShards).Required("windowOpenerClicker", &Self::windowOpenerClicker);
  type.Required("windowZoomed", &Self::windowZoomed).Required("enterBtnDalvo", &Self::enterBtnDalvo);
  type.Required("crowbarDrag", &Self::crowbarDrag).Required("rockDrag", &Self::rockDrag);
  type.Required("sheriffCloud", &Self::sheriffCloud).Field("switcherCue", &Self::switcherCue);
  type.Required("stickForKeys", &Self::stickForKeys).Required("stickAnim", &Self::stickAnim);
  type.Required("stickHitPos", &Self::stickHitPos).Required("keysAnim", &Self::keysAnim);
  type.Required("keysDropPos", &Self::keysDropPos).Field("stickAnimDur", &Self::stickAnimDur);
  type.Field("keyDropAnimDur", &Self::keyDropAnimDur).Field("keyJumpPower", &Self::keyJumpPower);
  type.Field("keysEase", &Self::keysEase).Required("janPaperFrontDoor", &Self::janPaperFrontDoor);
  type.Field("stickHitSound", &Self::stickHitSound);
  type.Field("OnRockit", &Self::OnRockit).Field("OnGlassBroken", &Self::OnGlassBroken);
  type.Field("OnSheriffDalvoVentTalkFinished", &Self::OnSheriffDalvoVentTalkFinished);
  type.Field("OnKeyDropped", &Self::OnKeyDropped).Field("OnCatJumpedOut", &Self::OnCatJumpedOut);
  type.Handler("OnVentilationOpened", &Self::OnVentilationOpened).Handler("OnGiveWT", &Self::OnGiveWT);
  type.Handler("LureCatOut", &Self::LureCatOut);
  type.Handler("SimulateCatFoodSwipedForSaveState", &Self::SimulateCatFoodSwipedForSaveState);
  type.Handler("OnAlarmOff", &Self::OnAlarmOff).Handler("SetGlassBrokenState", &Self::SetGlassBrokenState);
  type.Handler("OnRockPlacedOnWindow", &Self::OnRockPlacedOnWindow).Handler("OnStickDropped", &Self::OnStickDropped);
  type.Handler("OnStickDroppedInAreaWithWrongCondition", &Self::OnStickDroppedInAreaWithWrongCondition);
  type.Handler("DalvoTryEnterVentilation_NO_WT", &Self::DalvoTryEnterVentilation_NO_WT);
  type.Handler("CueSwitcher", &Self::CueSwitcher).Handler("CueWayIn", &Self::CueWayIn);
  type.Bool("IsGlassBroken", [](const Self& self) { return self.IsGlassBroken; });
  type.Bool("IsAlarmOff", [](const Self& self) { return self.IsAlarmOff; });
  // What the way into the vent waits for, for a walkthrough to ask.
  type.Bool("IsVentilationOpened", [](const Self& self) { return self._isVentilationOpened; });
  type.Bool("IsWTGiven", [](const Self& self) { return self._isWTGiven; });
  type.Bool("IsCatOut", [](const Self& self) { return self._isCatOut; });
}
REGISTER_COMPONENT(CommonScreenControl);

void CommonScreenControl::Init() {
  rockTr->SetActive(false);
  subLocsController->OnSubLocSwitched.Add(this, &CommonScreenControl::OnSubLocSwitched);
  rockDrag->OnDecoyPlacedInArea.Add(this, &CommonScreenControl::OnRockPlacedAsDecoy);
  crowbarDrag->OnDecoyPlacedInArea.Add(this, &CommonScreenControl::OnDalvoPlacedCrowbar);
  // The rock starts as a decoy because the alarm is still on. OnAlarmOff makes it a real item.
  rockDrag->MakeDecoy(true);
}

bool CommonScreenControl::IsDalvosSide() const {
  return subLocsController->ActiveSubLoc()->SublocType() == SublocType::Dalvo;
}

void CommonScreenControl::Say(const LocationText& text) {
  _narrativeProvider->ShowMonolog(LocationTextExtensions::ConvertToNarrative(text));
}

void CommonScreenControl::OnSubLocSwitched() {
  const bool isDalvo = IsDalvosSide();
  const Ref<SubLoc> dalvosSide = subLocsController->GetSubloc(SublocType::Dalvo);
  // Screen 0 of Dalvo's side is the one at the window. If that side is not found, he counts as
  // away from it.
  const bool isDalvoAtTheWindow = dalvosSide && dalvosSide->ScreensController()->CurrentScreenIndex() == 0;
  // Each side shows the other's figure: the Sheriff sees Dalvo if he stands at the window, and
  // Dalvo always sees the Sheriff.
  if (dalvoAnim) dalvoAnim->node->SetActive(!isDalvo && isDalvoAtTheWindow);
  if (sheriffAnim) sheriffAnim->node->SetActive(isDalvo);
  // A talk cut short by the switch leaves nobody talking.
  if (sheriffAnim && isDalvo) sheriffAnim->Loop(kIdle);
  windowOpenerClicker->node->SetActive(!isDalvo);
  if (switcherCue) switcherCue->SetActive(false);
  Log::Info("_isCatOut: {}, _isWTGiven: {}, _isVentilationOpened: {}, isDalvo: {}", _isCatOut, _isWTGiven,
            _isVentilationOpened, isDalvo);

  if (isDalvo) {
    // The three conditions may be met in any order, and the way in appears here once all of them
    // hold.
    enterBtnDalvo->SetActive(_isVentilationOpened && _isWTGiven && _isCatOut);
    crowbarDrag->MakeDecoy(true);
    // Remembered before the next line hides the zoomed window. Read after it, the flag would be
    // false, and the Sheriff would not find his window open on return.
    _isSheriffInWindowZoomed = windowZoomed->IsActive();
    windowZoomed->SetActive(false);
  } else {
    enterBtnDalvo->SetActive(false);
    crowbarDrag->MakeDecoy(false);
    if (_isSheriffInWindowZoomed) windowZoomed->SetActive(true);
  }
}

void CommonScreenControl::OnDalvoPlacedCrowbar() {
  if (!IsDalvosSide()) return;
  const auto& texts = crowbarDrag->location->LocText<TextData_School>();
  // The exchange returns the old value and sets the flag: the first try gives false and the first
  // text, later ones true and the second.
  Say(std::exchange(isDalvoUsedCrowbarFirst, true) ? texts.dalvoUsesCrowbar_2 : texts.dalvoUsesCrowbar_1);
}

void CommonScreenControl::OnRockPlacedAsDecoy() {
  // The remark is about the alarm, so it is dropped once the alarm is off.
  if (IsAlarmOff) return;
  const auto& texts = rockDrag->location->LocText<TextData_School>();
  Say(std::exchange(isRockPlacedFirst, true) ? texts.sheriffRockHitAlarmOn_2 : texts.sheriffRockHitAlarmOn_1);
}

void CommonScreenControl::OnGiveWT() {
  Log::Info("GiveWT");
  _isWTGiven = true;
}

void CommonScreenControl::LureCatOut() {
  _isCatOut = true;
  OnCatJumpedOut.Invoke();
}

void CommonScreenControl::OnAlarmOff() {
  rockDrag->MakeDecoy(false);
  IsAlarmOff = true;
}

// Reaches the end state of ThrowRock without its animation or events. Broken glass implies that
// the alarm is off, so that is set too.
void CommonScreenControl::SetGlassBrokenState() {
  OnAlarmOff();
  rockTr->SetActive(false);
  for (const auto& shard : glassShards) shard->SetActive(false);
  IsGlassBroken = true;
}

void CommonScreenControl::CueSwitcher() {
  if (switcherCue) switcherCue->SetActive(true);
}

void CommonScreenControl::CueWayIn() {
  // Cued from the Sheriff's side alone, as the way in is on Dalvo's and the switch is what leads
  // there.
  if (!IsDalvosSide() && _isVentilationOpened && _isWTGiven && _isCatOut) CueSwitcher();
}

void CommonScreenControl::DalvoTryEnterVentilation_NO_WT() {
  const auto& texts = rockDrag->location->LocText<TextData_School>();
  // The rock serves here just as a route to the location's texts. The side is tested first, so the
  // Sheriff gets his own remark whatever Dalvo has already said.
  if (!IsDalvosSide()) return Say(texts.sheriffTriesEnterVentilation);
  if (_isVentilationTalkDone) return Say(texts.dalvoClickVentilation_NO_WT);
  // Further taps during the talk are ignored, so two talks cannot run over each other.
  if (!ventilationTalk.IsRunning()) ventilationTalk = StartRoutine(TalkAboutVentilation());
}

// The list is held by reference across the waits, so it must outlive the routine. The caller here
// passes lists kept in the location's texts.
Routine CommonScreenControl::TalkWithSheriff(const std::vector<LocationText>& lines) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const Narrative line = LocationTextExtensions::ConvertToNarrative(lines[i]);
    // Lines alternate by index: 0, 2, 4 go through the narrative provider, and 1, 3, 5 appear in
    // the Sheriff's cloud while his figure talks.
    if (i % 2 == 0) {
      co_await _narrativeProvider->MakeConversation(sheriffCloud, true, true, {line});
      continue;
    }
    if (sheriffAnim) sheriffAnim->Loop(kTalk);
    co_await sheriffCloud->ShowWaitForClose(line);
    // Not reached if the routine is stopped during the wait, which is why OnSubLocSwitched also
    // sets the idle animation.
    if (sheriffAnim) sheriffAnim->Loop(kIdle);
  }
}

Routine CommonScreenControl::TalkAboutVentilation() {
  const auto& texts = rockDrag->location->LocText<TextData_School>();
  // The version is chosen when the talk starts, so a vent opened during it does not change the
  // lines.
  co_await TalkWithSheriff(_isVentilationOpened ? texts.dalvoClickVentilationOpenFirstTime
                                                : texts.dalvoClickVentilationFirstTime);
  // Only a talk heard to its end counts: one cut short by leaving the front is had again at the next tap.
  _isVentilationTalkDone = true;
  OnSheriffDalvoVentTalkFinished.Invoke();
}

void CommonScreenControl::OnStickDroppedInAreaWithWrongCondition() {
  for (const auto& condition : stickForKeys->boolRefsForAdditionalCondition) {
    const Ref<Node> target = condition.TargetGO();
    // The condition is recognised by the name of its target, so the paper's node must keep a name
    // that no other condition's target shares.
    if (!target || target->name != janPaperFrontDoor->name) continue;
    // The remark needs the rock in place. Without it the drop stays unanswered, and the search
    // ends at this condition either way.
    if (rockDrag->IsPlaced()) Say(rockDrag->location->LocText<TextData_School>().sheriffTriesDropKeysWhenNoPaper);
    return;
  }
}

Routine CommonScreenControl::ThrowRock() {
  // Walked away from halfway, the window would stay whole with the rock gone.
  const WaysOutHold hold(*node);
  rockTr->SetActive(true);
  // Scaling and moving share one duration and ease, so the rock reaches its final size just as it
  // hits. Only the move is awaited.
  tween::Scale(rockTr, rockTargetTr->LocalScale(), rockThrowDuration).Ease(Ease::InCirc);
  // This wobble has no end of its own and runs until the kill below.
  tween::LocalRotateZ(rockTr, 2, 0.2f).Ease(Ease::Linear).Loops(Tween::kForever, LoopType::Yoyo);
  co_await tween::LocalMove(rockTr, rockTargetTr->LocalPosition(), rockThrowDuration).Ease(Ease::InCirc);

  OnRockit.Invoke();
  for (const auto& shard : glassShards) {
    shard->SetActive(true);
    // Fall and turn draw separate delays, so the shards do not drop as one sheet.
    tween::LocalMoveY(shard, shard->LocalPosition().y - kShardsFall, shardsDropDuration)
        .Ease(Ease::InQuad)
        .Delay(Random::Range(0.0f, kMostShardDelay));
    tween::LocalRotateZ(shard, float(Random::Range(-15, 15)), shardsDropDuration)
        .Ease(Ease::InQuad)
        .Delay(Random::Range(0.0f, kMostShardDelay));
  }
  co_await Seconds(0.3);

  tween::Kill(rockTr);
  rockTr->SetActive(false);
  // With the 0.3 seconds already waited, this covers the latest shard: for a drop of 1 second, it
  // starts by 0.3 and lands by 1.3.
  co_await Seconds(shardsDropDuration);

  // Set before the event, so that a listener asking IsGlassBroken gets true.
  IsGlassBroken = true;
  OnGlassBroken.Invoke();
  co_await Seconds(0.5);
  for (const auto& shard : glassShards) shard->SetActive(false);
}

Routine CommonScreenControl::KnockKeysDown() {
  const WaysOutHold hold(*node);
  SoundInfo hit = stickHitSound;
  // The sound is started now but delayed to 70% of the swing: for a swing of 1 second, it comes
  // 0.7 seconds in.
  hit.delay = 0.7f * stickAnimDur;
  SoundManager::PlaySound(hit);
  stickAnim->SetActive(true);
  tween::LocalRotate(stickAnim, stickHitPos->LocalAngles(), stickAnimDur).Ease(Ease::InBack);
  // The turn above runs for the same time, so waiting for the move covers both.
  co_await tween::LocalMove(stickAnim, stickHitPos->LocalPosition(), stickAnimDur).Ease(Ease::InBack, 2.3f);

  // The keys rock between -4 and 4 degrees while they fall. The loop is endless, so it is killed
  // after the jump.
  tween::LocalRotateZ(keysAnim, 4, 0.3f).From(-4).Ease(Ease::InOutSine).Loops(Tween::kForever, LoopType::Yoyo);
  co_await tween::LocalJump(keysAnim, keysDropPos->LocalPosition(), keyJumpPower, 1, keyDropAnimDur).Ease(keysEase);

  tween::Kill(keysAnim);
  OnKeyDropped.Invoke();
  stickAnim->SetActive(false);
  keysAnim->SetActive(false);
}

}  // namespace story::school

/*
 * Plays two loading scenes, one on the computer and one on the robot, and completes the clue after
 * the second. OnOkCLicked starts the file animation together with a small background loop, which
 * goes on until the clue is activated. Activate brings out the floppy, and OnFloppyPlaced runs the
 * ending step by step. Initialize has to come before these, as it hides and arranges the parts
 * shown later.
 */
#include "story/new_life/item_clue_new_life.h"

#include "location/location.h"
#include "story/new_life/loc_new_life.h"
#include "story/new_life/text_data_new_life.h"

namespace story::new_life {

void ItemClue_NewLife::Describe(Type<ItemClue_NewLife>& type) {
  using Self = ItemClue_NewLife;
  // Construct supplies the camera provider that OnFloppyPlaced dereferences.
  type.Base<ItemClue>().Inject(&Self::Construct);
  type.Required("focusData", &Self::focusData).Field("quorrinNarrative", &Self::quorrinNarrative);
  type.Required("quorrinAnim", &Self::quorrinAnim);
  type.Field("loadingProgramSound", &Self::loadingProgramSound).Field("bipSound", &Self::bipSound);
  type.Field("lidOpenSound", &Self::lidOpenSound).Field("robotCutSceneSound", &Self::robotCutSceneSound);
  type.Required("bgScreen", &Self::bgScreen).Required("darkOverAnim", &Self::darkOverAnim);
  type.Required("compFull", &Self::compFull);
  type.Required("file", &Self::file).Required("fileFinalPos", &Self::fileFinalPos);
  type.Required("fileBg", &Self::fileBg).Required("fileFinalPosBg", &Self::fileFinalPosBg);
  type.Required("progressPartComp", &Self::progressPartComp);
  type.Required("floppyAnim", &Self::floppyAnim).Required("floppyAnimEndPos", &Self::floppyAnimEndPos);
  type.Required("progressPartRobot", &Self::progressPartRobot);
  type.Required("lidOpened", &Self::lidOpened).Required("lidClosed", &Self::lidClosed);
  type.Field("OnFileAnimFinished", &Self::OnFileAnimFinished).Field("OnOkClickedAction", &Self::OnOkClickedAction);
  type.Field("OnClueAnimationFinished", &Self::OnClueAnimationFinished);
  type.Handler("OnFloppyPlaced", &Self::OnFloppyPlaced).Handler("OnOkCLicked", &Self::OnOkCLicked);
  type.Bool("IsCompOpened", &Self::IsCompOpened);
  type.Check([](Self& self) {
    // FileAnimation indexes parts 0 to 3, one for a hop.
    Require(self.progressPartComp.size() >= 4, "progressPartComp needs four parts or more");
    // Initialize divides by the count less one, so a single part would give 0 / 0.
    Require(self.progressPartRobot.size() >= 2, "progressPartRobot needs two parts or more");
  });
}
REGISTER_COMPONENT(ItemClue_NewLife);

void ItemClue_NewLife::Initialize(Ref<Location> owner) {
  ItemClue::Initialize(owner);
  bgScreen->SetActive(false);

  // The end poses are copied out first because the loop writes to those two nodes as well.
  const Ref<Node> first = progressPartRobot.front(), last = progressPartRobot.back();
  const Vec3 fromAt = first->LocalPosition(), toAt = last->LocalPosition();
  const float fromAngle = first->LocalAngle(), toAngle = last->LocalAngle();
  const Vec3 fromScale = first->LocalScale(), toScale = last->LocalScale();
  const float n = static_cast<float>(progressPartRobot.size());
  for (int i = 0; const Ref<Node>& part : progressPartRobot) {
    // Five parts give t = 0, 0.25, 0.5, 0.75, 1, so with ends at x 0 and 8 the middle ones land on
    // 2, 4 and 6.
    const float t = std::clamp(static_cast<float>(i++) / (n - 1), 0.0f, 1.0f);
    part->SetActive(false);
    part->SetLocalPosition(Vec3(Lerp(Vec2(fromAt), Vec2(toAt), t), 0));
    part->SetLocalAngle(Lerp(fromAngle, toAngle, t));
    part->SetLocalScale(Vec3(Lerp(Vec2(fromScale), Vec2(toScale), t), 0));
  }
  floppyAnim->SetActive(false);
  lidClosed->SetActive(true);
  lidOpened->SetActive(false);
}

void ItemClue_NewLife::Activate() {
  ItemClue::Activate();
  // The cast ties this clue to LocNewLife_: another kind of location would have no floppyClick to
  // show.
  _location.As<LocNewLife_>()->floppyClick->node->SetActive(true);
}

Routine ItemClue_NewLife::HandleActivation(bool, bool, float) { co_await NextFrame(); }

void ItemClue_NewLife::OnOkCLicked() {
  OnOkClickedAction.Invoke();
  StartRoutine(FileAnimation());
  // Shown before the loop starts, since the loop hides it again if the clue is already active.
  bgScreen->SetActive(true);
  StartRoutine(BackgroundLoop());
}

Routine ItemClue_NewLife::FileAnimation() {
  constexpr int kHops = 4;
  constexpr float kHeight = 0.4f, kHop = 0.65f, kPause = 0.3f;
  const Vec3 home = file->Position();
  for (int hop = 0; hop < kHops; ++hop) {
    SoundManager::PlaySound(bipSound);
    // The previous hop left the icon on the target, so it is put back before it jumps again.
    file->SetPosition(home);
    co_await tween::Jump(file, fileFinalPos->Position(), kHeight, 1, kHop);
    progressPartComp.at(hop)->SetActive(true);
    co_await Seconds(kPause);
  }
  // Hidden before the event, so listeners already find IsCompOpened false. The four hops take 4 *
  // (0.65 + 0.3) = 3.8 seconds.
  compFull->SetActive(false);
  OnFileAnimFinished.Invoke();
}

Routine ItemClue_NewLife::BackgroundLoop() {
  constexpr float kHeight = 0.2f, kHop = 0.6f, kPause = 0.5f;
  const Vec3 home = fileBg->Position();
  while (true) {
    // Looked at once a round, so the screen can stay up for about 0.6 + 0.5 = 1.1 seconds after
    // activation.
    if (IsClueActivated) {
      bgScreen->SetActive(false);
      co_return;
    }
    fileBg->SetPosition(home);
    co_await tween::Jump(fileBg, fileFinalPosBg->Position(), kHeight, 1, kHop);
    co_await Seconds(kPause);
  }
}

Routine ItemClue_NewLife::OnFloppyPlaced() {
  constexpr float kFloppyDelay = 0.5f, kFloppyMove = 0.7f, kPartPause = 0.27f, kAfterLoad = 0.5f, kLid = 0.7f;
  constexpr float kBeforeDark = 1, kDark = 0.7f;
  floppyAnim->SetActive(true);
  co_await Seconds(kFloppyDelay);
  co_await tween::LocalMove(floppyAnim, floppyAnimEndPos->LocalPosition(), kFloppyMove);

  loadingAudio = SoundManager::PlaySound(loadingProgramSound);
  for (const Ref<Node>& part : progressPartRobot) {
    part->SetActive(true);
    co_await Seconds(kPartPause);
  }
  // Loading lasts as long as the parts take to appear, 0.27 seconds apiece; the sound is cut off
  // to match.
  loadingAudio.Stop();
  co_await Seconds(kAfterLoad);

  SoundManager::PlaySound(lidOpenSound);
  lidClosed->SetActive(false);
  lidOpened->SetActive(true);
  co_await Seconds(kLid);

  OnClueAnimationFinished.Invoke();
  const auto& texts = _location->LocText<TextData_NewLife>();
  co_await _narrativeProvider->ShowCurrentNarrativeWaiting(
      LocationTextExtensions::ConvertToNarrative(texts.mikeFinalText), true);

  co_await _cameraProvider->CameraFocuser().FocusOnPositionWaiting(focusData);
  co_await Seconds(kBeforeDark);
  darkOverAnim->node->SetActive(true);
  // Not awaited: the screen darkens while the robot's animation starts.
  tween::Fade(darkOverAnim, 1, kDark).From(0);
  quorrinAnim->node->SetActive(true);
  // Shared by both lambdas, so the flag outlives this routine if it is dropped before the
  // animation ends.
  const auto isAwake = std::make_shared<bool>(false);
  quorrinAnim->SetAnimation(0, RobotAnim, false)->OnComplete.Add(this, [isAwake] { *isAwake = true; });
  if (SoundManager::shared) SoundManager::shared->StopLocationBgMusic();
  SoundManager::PlaySound(robotCutSceneSound);
  co_await Until([isAwake] { return *isAwake; });
  CompleteClue(true);
}

}  // namespace story::new_life

/*
 * Drives the mother through her scene: taps make her talk, and the medicine starts a chain of
 * drinking, standing up, walking aside and a last line. Each link begins when the one before
 * completes, from OnMedicineDrag to WalkAside to OnArrived. Say lays a looping talk animation over
 * the pose on a track of its own and clears it when the cloud closes. After a restart
 * SetMomSaveState skips the chain and swaps her for the standing figure.
 */
#include "story/01_alarm_call/dalvos_mother.h"

namespace story::alarm_call {
namespace {

constexpr float kWalkSeconds = 1.86f;
constexpr Vec3 kCloudShift{1, 2, 0};
/// Lies over her pose while her cloud is open.
constexpr int kTalkTrack = 1;
constexpr float kTalkMixSeconds = 0.2f;

}  // namespace

void DalvosMother::Describe(Type<DalvosMother>& type) {
  using Self = DalvosMother;
  type.Needs<Rig>().Required("walletDefClick", &Self::walletDefClick);
  type.Required("motherNarrative", &Self::motherNarrative).Required("standUpPosition", &Self::standUpPosition);
  type.Required("_blocker", &Self::_blocker);
  type.Field("drinkSoundInfo", &Self::drinkSoundInfo).Field("walkSoundInfo", &Self::walkSoundInfo);
  type.Handler("OnClick", &Self::OnClick).Handler("OnMedicineDrag", &Self::OnMedicineDrag);
  type.Handler("SetMomSaveState", &Self::SetMomSaveState);
}
REGISTER_COMPONENT(DalvosMother);

void DalvosMother::OnClick() {
  // The flag is set as soon as the drinking starts, so a tap cannot open a cloud in the middle of
  // the walk.
  if (_hasDrunkMedicine) return;
  Say(std::exchange(_hasClicked, true) ? Texts().MotherClickedSecond : Texts().MotherClickedFirst, "headache_talk");
}

void DalvosMother::OnMedicineDrag() {
  _hasDrunkMedicine = true;
  SoundManager::PlaySound(drinkSoundInfo);
  skeletonAnimation->Play(medicineDrinkAnims[kDrink]);
  skeletonAnimation->Queue(medicineDrinkAnims[kStandUp], false)->OnComplete.Add(this, &DalvosMother::WalkAside);
}

void DalvosMother::WalkAside() {
  walletDefClick->EnableInteraction(true);
  walkAudio = SoundManager::PlaySound(walkSoundInfo);
  skeletonAnimation->Loop(medicineDrinkAnims[kWalk]);
  // It stays up through the walk and the last line, until the callback in Say lowers it.
  _blocker->SetActive(true);
  tween::LocalMove(node, standUpPosition->LocalPosition(), kWalkSeconds)
      .Ease(Ease::Linear)
      .OnComplete(this, &DalvosMother::OnArrived);
}

void DalvosMother::OnArrived() {
  walkAudio.Stop();
  skeletonAnimation->Loop(medicineDrinkAnims[kStand]);
  const Ref<Node> cloud = motherNarrative->node;
  // The shift is added to the cloud's present place, so running this twice would move it twice. It
  // comes before Say so that the line opens in the new spot.
  cloud->SetLocalPosition(cloud->LocalPosition() + kCloudShift);
  Say(Texts().MotherAfterDrinkingMedicine, "talk");
}

void DalvosMother::Say(const LocationText& line, std::string_view talkAnim) {
  const Action closed{this, [this] {
                        skeletonAnimation->SetEmptyAnimation(kTalkTrack, kTalkMixSeconds);
                        _blocker->SetActive(false);
                      }};
  skeletonAnimation->SetAnimation(kTalkTrack, talkAnim, true);
  motherNarrative->Show(LocationTextExtensions::ConvertToNarrative(line), closed);
}

void DalvosMother::SetMomSaveState() {
  _hasDrunkMedicine = true;
  standUpPosition->SetActive(true);
  node->SetActive(false);
}

}  // namespace story::alarm_call

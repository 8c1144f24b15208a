/*
 * Moves a pin up and down by a tween and judges its height against a random band. Travel gives the
 * height as a fraction, and UpdateColor turns it into the band flag, the colour, the lean of the
 * pick and the length of the spring. Init must come first, since it draws the band. StartMoving
 * counts on the pin being at the bottom, where ResetState puts it.
 */
#include "story/05_school/unlocker/lock_pin.h"

namespace story::school {
namespace {

/// No band reaches into the bottom tenth of the travel.
constexpr float kLowestGap = 0.1f;

}  // namespace

void LockPin::Describe(Type<LockPin>& type) {
  using Self = LockPin;
  type.Required("movingPin", &Self::movingPin).Required("spring", &Self::spring).Required("pinSr", &Self::pinSr);
  type.Required("downPos", &Self::downPos).Required("upperPos", &Self::upperPos);
  type.Field("springDownScale", &Self::springDownScale).Field("springUpperScale", &Self::springUpperScale);
  type.Field("unlockerPos", &Self::unlockerPos).Field("unlockerDownRot", &Self::unlockerDownRot);
  type.Field("unlockerUpperRot", &Self::unlockerUpperRot).Field("moveDur", &Self::moveDur);
  type.Field("winColor", &Self::winColor).Field("loseColor", &Self::loseColor).Field("winGap", &Self::winGap);
  type.Check([](const Self& self) {
    Require(self.upperPos != self.downPos, "a pin needs room to move");
    Require(self.winGap > 0 && self.winGap <= 1 - kLowestGap, "the band must fit above the bottom tenth");
  });
}
REGISTER_COMPONENT(LockPin);

// With downPos 2 and upperPos 4, a pin at 3 gives 0.5. Equal ends would divide by zero, which the
// check in Describe rules out.
float LockPin::Travel() const { return (movingPin->LocalPosition().y - downPos) / (upperPos - downPos); }

void LockPin::Init() {
  // With winGap 0.2 the lower edge falls between 0.1 and 0.8, so the band cannot pass the top;
  // 0.35 gives a band from 0.35 to 0.55.
  gapDownTPos = Random::Range(kLowestGap, 1 - winGap);
  gapUpperTPos = gapDownTPos + winGap;
  ResetState();
}

void LockPin::ResetState() {
  const Vec3 at = movingPin->LocalPosition();
  movingPin->SetLocalPosition(Vec3(at.x, downPos, at.z));
  // At height 0 the pin is below the band, so this clears the flag too.
  UpdateColor();
  pinSr->node->SetActive(false);
}

void LockPin::UpdateSpringScale() {
  const float t = std::clamp(Travel(), 0.0f, 1.0f);
  spring->SetLocalScale(Vec3(1, springDownScale + (springUpperScale - springDownScale) * t, 0));
}

void LockPin::UpdateColor() {
  const float t = Travel();
  _isInWinGap = gapDownTPos <= t && t <= gapUpperTPos;
  pinSr->color = _isInWinGap ? winColor : loseColor;
  // Empty until StartMoving, and Init already comes through here.
  if (_unlocker) {
    _unlocker->SetLocalAngle(unlockerDownRot + std::clamp(t, 0.0f, 1.0f) * (unlockerUpperRot - unlockerDownRot));
  }
  UpdateSpringScale();
}

void LockPin::StartMoving(Ref<Node> unlocker) {
  _unlocker = unlocker;
  _unlocker->SetPosition(node->LocalToWorld(Vec3(unlockerPos, 0)));
  pinSr->node->SetActive(true);
  // The swing runs between the pin's present height and upperPos, so a pin started halfway would
  // never come down to the bottom.
  tween::LocalMoveY(movingPin, upperPos, moveDur)
      .Ease(Ease::Linear)
      .Loops(Tween::kForever, LoopType::Yoyo)
      .OnUpdate(this, [this] { UpdateColor(); });
}

void LockPin::StopMoving() { tween::Kill(movingPin); }

void LockPin::SetToWinPos() {
  pinSr->node->SetActive(true);
  // A tween still running would write over the position set next.
  StopMoving();
  movingPin->SetLocalPosition(
      Vec3(movingPin->LocalPosition().x, downPos + (upperPos - downPos) * (gapDownTPos + winGap / 2), 0));
  UpdateColor();
  _isInWinGap = true;
}

}  // namespace story::school

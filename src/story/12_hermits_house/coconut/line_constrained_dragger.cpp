/*
 * Drags a blade along the segment from point1 to point2 and turns its release into a timed fall.
 * The press measures the stroke, holding projects the pointer on the segment, and the release
 * decides between a strong and a weak blow before the tween starts. Landed then acts on that
 * decision, with a coconut on the step either cut or rolled off. IsFalling covers both the fall
 * and the roll, and holding and releasing do nothing meanwhile.
 */
#include "story/12_hermits_house/coconut/line_constrained_dragger.h"

#include "engine/input/input.h"

namespace story::hermits_house {
namespace {

float FlatDistance(Vec3 a, Vec3 b) { return glm::distance(Vec2(a), Vec2(b)); }

}  // namespace

void LineConstrainedDragger::Describe(Type<LineConstrainedDragger>& type) {
  using Self = LineConstrainedDragger;
  type.Needs<Collider>().Required("_coconut", &Self::_coconut).Required("_coconutOnFloor", &Self::_coconutOnFloor);
  type.Required("_coconutOnStairs", &Self::_coconutOnStairs).Field("OnCoconutCut", &Self::OnCoconutCut);
  type.Field("_downSound", &Self::_downSound);
  type.Required("point1", &Self::point1).Required("pointMiddle", &Self::pointMiddle).Required("point2", &Self::point2);
  type.Field("lockZAxis", &Self::lockZAxis).Field("returnDuration", &Self::returnDuration);
  type.Field("returnEase", &Self::returnEase).Bool("IsFalling", &Self::IsFalling);
}
REGISTER_COMPONENT(LineConstrainedDragger);

// With a start of (0, 0, 0), an end of (0, 10, 0) and a point of (3, 4, 0), `along` is 4 and the
// result (0, 4, 0); a point at y = 12 is clamped to the end. A segment of almost no length gets a
// zero direction instead of a division by zero, and so yields `start`.
Vec3 LineConstrainedDragger::ProjectOnSegment(Vec3 point, Vec3 start, Vec3 end) {
  const float length = glm::length(end - start);
  const Vec3 direction = length <= 1e-5f ? Vec3(0) : (end - start) / length;
  const float along = std::clamp(glm::dot(point - start, direction), 0.f, length);
  return start + direction * along;
}

void LineConstrainedDragger::OnFirstFrame() { _collider = node->Get<Collider>(); }

void LineConstrainedDragger::OnPointerDown() {
  zDistance = node->Position().z;
  // The stroke is measured from where the blade lies now, which is higher while a coconut is under
  // it.
  const Ref<Node> rest = IsCoconutOnStairs() ? pointMiddle : point1;
  _distance = FlatDistance(rest->Position(), point2->Position());
}

void LineConstrainedDragger::OnPointerHeld() {
  if (!point1 || !point2 || IsFalling()) return;
  const Vec3 pointer(Input::PointerInWorld(), zDistance);
  const Vec3 onLine = ProjectOnSegment(pointer, point1->Position(), point2->Position());
  node->SetPosition(Vec3(Vec2(onLine), lockZAxis ? node->Position().z : onLine.z));
}

void LineConstrainedDragger::OnPointerUp() {
  // A second release during the fall would save the temporary flags as if they were the coconuts'
  // own.
  if (!point1 || IsFalling()) return;
  // The coconuts can be laid for real while the blade falls. Landing gives them back the flags found here, rather
  // than making them decoys: a drop before any coconut was laid would otherwise lock both out for good.
  wasCoconutDecoy = _coconut->IsDecoy();
  wasFloorDecoy = _coconutOnFloor->IsDecoy();
  SetCoconutsDecoy(false, false);

  Ref<Node> target = point1;
  isCut = true;
  // The height is taken from point1 even when the stroke was measured from pointMiddle. With a
  // stroke of 10, a release 7 away from point1 is weak and one 9 away is strong.
  if (kStrongBlow * _distance > FlatDistance(node->Position(), point1->Position())) {
    isCut = false;
    if (IsCoconutOnStairs()) target = pointMiddle;
  }
  if (_downSound) _downSound->PlayClip();
  // No new grab until the blade has landed; after a weak blow on a coconut, not until the roll has
  // ended too.
  _collider->SetEnabled(false);
  const Vec3 to(Vec2(target->Position()), node->Position().z);
  fall = tween::Move(node, to, returnDuration).Ease(returnEase).OnComplete(this, &LineConstrainedDragger::Landed);
}

void LineConstrainedDragger::SetCoconutsDecoy(bool coconutDecoy, bool floorDecoy) {
  _coconut->MakeDecoy(coconutDecoy);
  _coconutOnFloor->MakeDecoy(floorDecoy);
}

void LineConstrainedDragger::Landed() {
  if (_downSound) _downSound->StopClip();
  // The flags go back before OnCoconutCut is raised, so its listeners find the coconuts as they
  // were before the release.
  SetCoconutsDecoy(wasCoconutDecoy, wasFloorDecoy);
  if (!IsCoconutOnStairs()) {
    _collider->SetEnabled(true);
  } else if (isCut) {
    _collider->SetEnabled(true);
    OnCoconutCut.Invoke();
  } else {
    KnockOffTheStep();
  }
}

// A weak blow: the coconut rolls off the step to where the one on the floor lies, which then takes its place.
void LineConstrainedDragger::KnockOffTheStep() {
  // Read before the roll, since the tween moves this very node; the callback needs the old place
  // to put it back, hidden, for the next time.
  const Vec3 home = _coconutOnStairs->Position();
  const Vec3 floor = _coconutOnFloor->node->Position();
  roll = tween::Move(_coconutOnStairs, Vec3(Vec2(floor), home.z), kRollSeconds).OnComplete(this, [this, home] {
    _collider->SetEnabled(true);
    _coconutOnStairs->SetActive(false);
    _coconutOnStairs->SetPosition(home);
    _coconutOnFloor->ReinitAtOriginLocalPos(true);
    _coconutOnFloor->node->SetActive(true);
  });
}

}  // namespace story::hermits_house

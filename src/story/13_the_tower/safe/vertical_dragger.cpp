/*
 * Drags a node along one axis and settles it on the nearest of a list of stops. A press records
 * the grab, each held frame moves the node within its limits, and the release snaps it, stores the
 * stop's index and then asks the controller to check for a win. That stored index, not the node's
 * position, decides whether the slider is right.
 */
#include "story/13_the_tower/safe/vertical_dragger.h"

#include "story/13_the_tower/safe/the_tower_safe_controller.h"

namespace story::tower {

void VerticalDragger::Describe(Type<VerticalDragger>& type) {
  using Self = VerticalDragger;
  type.Needs<Collider>().Required("_safeController", &Self::_safeController).Field("_positions", &Self::_positions);
  type.Field("_solutionIndex", &Self::_solutionIndex).Field("_currentIndex", &Self::_currentIndex);
  type.Field("minLocalY", &Self::minLocalY).Field("maxLocalY", &Self::maxLocalY);
  type.Handler("Skip", &Self::Skip).Handler("Restart", &Self::Restart);
  type.Bool("IsInCorrectPlace", &Self::IsInCorrectPlace);
  type.Check([](const Self& self) {
    Require(self._solutionIndex < int(self._positions.size()), "its solution is not one of its stops");
  });
}
REGISTER_COMPONENT(VerticalDragger);

void VerticalDragger::OnPointerDown() {
  isHeld = true;
  zCoord = node->Position().z;
  // Keeping the gap to the pointer stops the slider from jumping to it: grabbed 0.2 below its
  // centre, it stays 0.2 above the pointer.
  offset = node->Position() - Vec3(Input::PointerInWorld(), zCoord);
  lockedLocalX = node->LocalPosition().x;
}

void VerticalDragger::OnPointerHeld() {
  if (isHeld) MoveTo(Vec3(Input::PointerInWorld(), zCoord) + offset);
}

void VerticalDragger::MoveTo(Vec3 target) {
  if (const Ref<Node> parent = node->Parent()) {
    // The limits are in the parent's space, so the target is converted before clamping. With the
    // default range a local y of 4.2 becomes 3.
    const Vec3 local = parent->WorldToLocal(target);
    node->SetLocalPosition({lockedLocalX, std::clamp(local.y, minLocalY, maxLocalY), local.z});
  } else {
    node->SetPosition({lockedLocalX, std::clamp(target.y, minLocalY, maxLocalY), target.z});
  }
}

void VerticalDragger::OnPointerUp() {
  // A release with no hold, as after a Restart during a drag, neither snaps nor checks for a win.
  if (!std::exchange(isHeld, false)) return;
  Snap();
  _safeController->CheckForWin();
}

void VerticalDragger::Snap() {
  int nearest = -1;
  float best = 0;
  for (int i = 0; i < int(_positions.size()); ++i) {
    if (!_positions[i]) continue;
    const Vec3 d = _positions[i]->Position() - node->Position();
    // The squared distance ranks the stops as the distance would. On a tie the earlier stop stays,
    // as the comparison is strict.
    const float distance = glm::dot(d, d);
    if (nearest < 0 || distance < best) nearest = i, best = distance;
  }
  if (nearest < 0) return;
  _currentIndex = nearest;
  node->SetPosition(_positions[nearest]->Position());
  Log::Info("Snapped to index: {}", nearest);
}

void VerticalDragger::Skip() {
  // An index of -1, the default, passes the check in Describe and leaves the slider where it is.
  if (_solutionIndex >= 0 && _positions.at(_solutionIndex)) node->SetPosition(_positions[_solutionIndex]->Position());
}

void VerticalDragger::Restart() {
  isHeld = false;
  _currentIndex = 0;
  if (!_positions.empty() && _positions[0]) node->SetPosition(_positions[0]->Position());
  Vec3 local = node->LocalPosition();
  // This has to follow the move to the stop, which sets the depth as well.
  local.z = -1;
  node->SetLocalPosition(local);
}

}  // namespace story::tower

#pragma once

#include "location/location_base.h"

namespace story::tower {

using namespace location;

class TheTowerSafeController;

/// One slider of the safe in the room upstairs. It moves only up and down, within its range, and at a release snaps to
/// the nearest of its stops.
class VerticalDragger : public Behaviour {
 public:
  static void Describe(Type<VerticalDragger>& type);

  bool IsInCorrectPlace() const { return _solutionIndex == _currentIndex; }
  int CurrentIndex() const { return _currentIndex; }
  int SolutionIndex() const { return _solutionIndex; }
  /// On the solution's stop; the index it last snapped to stays.
  void Skip();
  /// Back on the first stop.
  void Restart();
  /// To the nearest stop, if it has any.
  void Snap();

  float minLocalY = -3;
  float maxLocalY = 3;

 private:
  void OnPointerDown() override;
  void OnPointerHeld() override;
  void OnPointerUp() override;
  void MoveTo(Vec3 target);

  Ref<TheTowerSafeController> _safeController;
  std::vector<Ref<Node>> _positions;
  int _solutionIndex = -1;
  int _currentIndex = 0;
  Vec3 offset{0};
  float zCoord = 0;
  float lockedLocalX = 0;
  bool isHeld = false;
};

}  // namespace story::tower

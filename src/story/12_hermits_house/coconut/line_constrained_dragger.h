#pragma once

#include "location/backpack/backpack_item_drag.h"
#include "location/utilities/sound_actions.h"

namespace story::hermits_house {

using namespace location;

/// The chopper on the porch step: a blade on two rails that the finger lifts, and that falls back when let go. Let
/// fall from high enough onto the coconut on the step, it cuts it; a weak blow knocks the coconut off the step.
class LineConstrainedDragger : public Behaviour {
 public:
  static void Describe(Type<LineConstrainedDragger>& type);

  /// Where `point` meets the segment from `start` to `end` most nearly; never beyond its ends.
  static Vec3 ProjectOnSegment(Vec3 point, Vec3 start, Vec3 end);

  bool IsFalling() const { return fall.IsActive() || roll.IsActive(); }

  Ref<BackpackItemDrag> _coconut;
  Ref<ItemDefDrag> _coconutOnFloor;
  Ref<Node> _coconutOnStairs;
  Event<> OnCoconutCut;
  Ref<SoundPlayActionUtility> _downSound;
  /// The low end of the rails, where the blade rests; where it rests on a coconut; the high end.
  Ref<Node> point1, pointMiddle, point2;
  bool lockZAxis = true;
  float returnDuration = 2;
  Ease returnEase = Ease::InQuad;

 private:
  static constexpr float kStrongBlow = 0.8f;
  static constexpr float kRollSeconds = 0.3f;

  void OnFirstFrame() override;
  void OnPointerDown() override;
  void OnPointerHeld() override;
  void OnPointerUp() override;
  void SetCoconutsDecoy(bool coconutDecoy, bool floorDecoy);
  void Landed();
  void KnockOffTheStep();
  bool IsCoconutOnStairs() const { return _coconutOnStairs && _coconutOnStairs->IsActiveInHierarchy(); }

  Ref<Collider> _collider;
  float zDistance = 0;
  float _distance = 0;
  bool isCut = false;
  /// What the coconuts were before the release made them placeable, to be given back when the blade lands.
  bool wasCoconutDecoy = false, wasFloorDecoy = false;
  Tween fall, roll;
};

}  // namespace story::hermits_house

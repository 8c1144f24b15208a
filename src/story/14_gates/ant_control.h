#pragma once

#include "location/items/item_def_click.h"
#include "location/items/item_def_drag.h"
#include "location/utilities/skeletal_animation.h"
#include "location/utilities/sound_actions.h"
#include "location/utilities/timer_utility.h"

namespace story::gates {

using namespace location;

/// The ant, which crosses the hill every few seconds and turns back at the crack. Once the branch lies across it, it
/// walks over to the hidden object and stays there.
class AntControl : public Behaviour {
 public:
  static void Describe(Type<AntControl>& type);

  void Stop();
  /// For a play resumed with the object found: the ant sits where it ended, and walks no more.
  void SetArrived();

  bool IsWalking() const { return isWalking; }
  bool HasArrived() const { return hasArrived; }

  /// Seconds between walks.
  static constexpr float waitTime = 5.0f;

 private:
  static constexpr float kToMiddleSeconds = 4, kOnwardSeconds = 2;
  static constexpr float kLeafDelay = 1.5f;

  void OnFirstFrame() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void Walk();
  void AtMiddle();
  void AtFindable();
  void AtEnd();
  Vec3 At(const Ref<Node>& mark) const { return mark->LocalPosition(); }

  Ref<Node> _antSkeleton;
  Ref<ItemDefDrag> _branchDraggable;
  Ref<ItemDefClick> _findable;
  Ref<SkeletalAnimationUtility> _walk;
  Ref<SkeletalAnimationUtility> _idle;
  Ref<Node> _startPosition, _middlePosition, _endPosition, _findablePosition;
  Ref<SoundPlayActionUtility> _moveSound;
  Ref<SoundPlayActionUtility> _leafSound;
  Ref<TimerUtility> _timer;

  bool isWalking = false;
  bool hasArrived = false;
};

}  // namespace story::gates

#pragma once

#include "location/location_base.h"

// One animation of a rig as a component, for scripts that let the scene choose it. They play on track 0, and take the
// rig of their own object unless given another.

namespace location {

struct SkeletalAnimationUtilityEvent {
  std::string eventName;
  Event<> OnEventTriggered;
};

struct SkeletalAnimationUtilityEventsData {
  SkeletalAnimationUtilityEventsData() = default;
  /// An entry without listeners for each key event of the animation.
  SkeletalAnimationUtilityEventsData(const Rig& skeletonAnimation, std::string_view animation);

  std::vector<std::string> animationEventNames;
  /// Of several with one name, only the first is raised.
  std::vector<SkeletalAnimationUtilityEvent> events;
  int selectedEventIndex = -1;
};

struct SkeletalAnimationUtilityData {
  SkeletalAnimationUtilityData() = default;
  SkeletalAnimationUtilityData(Ref<Rig> rig, std::string animation);

  Ref<Rig> skeletonAnimation;
  std::string animationName;
  SkeletalAnimationUtilityEventsData animationEventsData;
};

/// Hosts the wait of a utility whose own object is inactive.
class SkeletalAnimationUtilityWaiter : public Behaviour {
 public:
  static void Describe(Type<SkeletalAnimationUtilityWaiter>&) {}
};

/// Plays whether or not its object is active, and passes on the animation's key events.
///
///     SkeletalAnimationUtility: {rig: nurse, animation: wave, events: {waved: hat.Show}, OnAnimationComplete: ...}
class SkeletalAnimationUtility : public Behaviour {
 public:
  static void Describe(Type<SkeletalAnimationUtility>& type);

  /// At once; without a rig, as soon as a script has given it one.
  void PlayAnimation();
  void HandleEvent(const std::string& eventName);
  void OnAnimationCompleteHandler() { OnAnimationComplete.Invoke(); }

  SkeletalAnimationUtilityData AnimationData;
  bool Loop = false;
  /// After every round.
  Event<> OnAnimationComplete;

 private:
  void ReadEvents(Loader& loader, const Data& data);
  void FinishLoading();
  void Play();
  Routine PlayWhenReady();

  RoutineHandle animationCoroutine;
  Ref<Node> waiter;
};

/// The same without key events.
class SkeletalAnimationActionUtility : public Component {
 public:
  static void Describe(Type<SkeletalAnimationActionUtility>& type);

  void PlayAnimation();
  void OnAnimationCompleteHandler() { OnAnimationComplete.Invoke(); }

  Ref<Rig> skeletonAnimation;
  std::string animationName;
  bool loop = false;
  Event<> OnAnimationComplete;
};

}  // namespace location

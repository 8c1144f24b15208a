#pragma once

#include "location/location_base.h"

// Components that only pass on what happens, so that scenes and scripts can listen.

namespace location {

class ItemInter;

class ActiveStateRelay : public Component {
 public:
  static void Describe(Type<ActiveStateRelay>& type);

  Event<> BecameActive;
  Event<> BecameInactive;

 private:
  void OnEnabled() override { BecameActive.Invoke(); }
  void OnDisabled() override { BecameInactive.Invoke(); }
};

/// For a clip to call from its last key.
class AnimationCompleteHandler : public Component {
 public:
  static void Describe(Type<AnimationCompleteHandler>& type);
  void AnimationCompleted() { OnAnimationComplete.Invoke(); }

  Event<> OnAnimationComplete;
};

/// For a clip to call from any key.
class AnimationEventsHandler : public Component {
 public:
  static void Describe(Type<AnimationEventsHandler>& type);
  /// An index that the list does not have is ignored.
  void CompleteEvent(int i);

  std::vector<Event<>> AnimationEvents;
};

/// Reports each time that one of its items finishes while all of them are placed.
class ItemIntersActionsUtility : public Behaviour {
 public:
  static void Describe(Type<ItemIntersActionsUtility>& type);

  std::vector<Ref<ItemInter>> actonItems;
  Event<> OnActionsComplete;

 private:
  void OnFirstFrame() override;
  void CheckItems();
};

}  // namespace location

#pragma once

#include "location/items/item_inter.h"

namespace location {

/// What a scene wants done at a swipe in one direction.
struct CustomSwipe {
  static void Describe(Type<CustomSwipe>& type);

  SwipeDirection dir = SwipeDirection::up;
  Event<> _event;
};

/// Finished by a swipe in one of its directions.
class ItemDefSwipe : public ItemInter {
 public:
  static void Describe(Type<ItemDefSwipe>& type);
  void Swiped(SwipeDirection dir) override;
  void PlayActionFinishedSound() override;
  /// Whether a swipe that way does anything.
  bool Answers(SwipeDirection dir) const;

  std::vector<SwipeDirection> swipeDirection;
  /// For directions that do not finish it, such as those meant for the thing that it is part of.
  std::vector<CustomSwipe> otherSwipes;
  /// In place of the common one.
  AudioClip swipeSound;
  bool enableSwipeSound = true;
  /// For every swipe, accepted or not.
  Event<SwipeDirection> OnSwiped;
};

class ItemDefSwipeClickable : public ItemDefSwipe {
 public:
  static void Describe(Type<ItemDefSwipeClickable>& type);
  void TouchUp(bool isDragged) override;
  void Clicked();

  AudioClip clickSound;
  Event<> OnClicked;
};

struct SwipeDirectionData {
  static void Describe(Type<SwipeDirectionData>& type);

  SwipeDirection dir = SwipeDirection::up;
  Vec2 targetPos{0};  ///< Local.
};

/// Slides to a different place for each direction, and finishes on arrival.
class MultiDirectionalSwipe : public ItemDefSwipe {
 public:
  static void Describe(Type<MultiDirectionalSwipe>& type);
  void HandleSwipe(SwipeDirection dir);

  std::vector<SwipeDirectionData> _movementData;

 protected:
  void OnEnabled() override { OnSwiped.Add(this, &MultiDirectionalSwipe::HandleSwipe); }
  void OnDisabled() override { OnSwiped.Remove(this); }
};

}  // namespace location

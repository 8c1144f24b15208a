/*
 * Defines the gestures that point the player to something. Callers see only the interface:
 * CreateAnimation shows the hand and StopAnimation hides it. A click and a swipe differ just in
 * the clip they loop, while a drag moves the pivot and so has its own start and stop. Since the
 * hand and the pivot are shared, one gesture should be stopped before the next is created.
 */
#pragma once

#include "game/game_base.h"

namespace game {

/// A gesture that the pointing hand shows over and over. All of them share one hand, which hangs from a pivot.
class IHandAnimation {
 public:
  // Virtual, so that an owner holding only the interface can delete a gesture, as with the
  // ClickAnimation that TutHelper hands over.
  virtual ~IHandAnimation() = default;
  virtual Ref<Rig> HandAnim() const = 0;
  virtual void CreateAnimation() = 0;
  virtual void StopAnimation() = 0;
};

class HandAnimationBase : public IHandAnimation {
 public:
  Ref<Rig> HandAnim() const final { return handAnim; }
  // Hides the hand but leaves its tracks and position alone; the next gesture clears and places
  // them itself.
  void StopAnimation() override { handAnim->node->SetActive(false); }

 protected:
  HandAnimationBase(Ref<Node> startPos, Ref<Rig> handAnim, Ref<Node> handPivot)
      : startPos(startPos), handAnim(handAnim), handPivot(handPivot) {}

  // Clears the old tracks before looping the clip, so nothing of the previous gesture is mixed in,
  // and puts the pivot at startPos once.
  void ShowLooping(std::string_view animation);

  Ref<Node> startPos;
  Ref<Rig> handAnim;
  Ref<Node> handPivot;
};

class ClickAnimation final : public HandAnimationBase {
 public:
  ClickAnimation(Ref<Node> clickPosition, Ref<Rig> handAnim, Ref<Node> handPivot)
      : HandAnimationBase(clickPosition, handAnim, handPivot) {}

  void CreateAnimation() override { ShowLooping("click"); }
};

class SwipeAnimation final : public HandAnimationBase {
 public:
  SwipeAnimation(Ref<Node> startPos, Ref<Rig> handAnim, Ref<Node> handPivot, bool isRight)
      : HandAnimationBase(startPos, handAnim, handPivot), isRight(isRight) {}

  void CreateAnimation() override { ShowLooping(isRight ? "swipe right" : "swipe left"); }

 private:
  bool isRight;
};

class DragAnimation final : public HandAnimationBase {
 public:
  // Played before the move starts, and UpAnimName after it has ended.
  static constexpr const char* DownAnimName = "drag1";
  static constexpr const char* UpAnimName = "drag2";

  DragAnimation(Ref<Node> startPos, Ref<Node> endPos, Ref<Rig> handAnim, Ref<Node> handPivot)
      : HandAnimationBase(startPos, handAnim, handPivot), endPos(endPos) {}

  void CreateAnimation() override;
  void StopAnimation() override;

 private:
  /// Runs on the hand, and so may outlive this object.
  static Routine DragLoop(Ref<Node> from, Ref<Node> to, Ref<Rig> hand, Ref<Node> pivot);

  Ref<Node> endPos;
};

}  // namespace game

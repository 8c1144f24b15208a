#pragma once

#include "location/items/item_def_swipe.h"
#include "location/mini_game/mini_game.h"
#include "story/05_school/digits/digit.h"

namespace story::school {

/// Three seven-segment digits on a carousel of three places. Only the middle one can be edited, segment by segment; a
/// swipe turns the carousel by a place. The display must read 9 4 6.
class DigitDisplayController : public Behaviour {
 public:
  static void Describe(Type<DigitDisplayController>& type);

  /// Ignored while the carousel turns, and once the display reads right.
  void PressSegmentButton(int segmentIndex);
  /// The starting segments and order, and only this game's motion stopped.
  void Reset();
  /// Starts again and draws the number by itself.
  Routine SkipCoroutine();

  /// Left to right.
  std::vector<int> Reading() const;
  bool IsSwiping() const { return isSwiping; }
  bool IsFinished() const { return isFinished; }

  /// The first time that the display reads right, by the player or by a skip.
  Event<> OnGameFinished;

 private:
  static constexpr int kPlaces = 3;

  void OnFirstFrame() override;
  void OnDestroyed() override;
  void OnSkip();
  void OnReset();
  void HandleSwipe(SwipeDirection direction);
  Routine Swipe(SwipeDirection direction);
  void CheckWin();
  void Finish();
  void StopOwnTweens();
  Vec3 Place(int index) const { return digitPositions.at(index)->LocalPosition(); }

  std::vector<Ref<Digit>> digits = std::vector<Ref<Digit>>(kPlaces);
  Ref<ItemDefSwipe> swipeController;
  std::vector<Ref<Node>> digitPositions = std::vector<Ref<Node>>(kPlaces);
  Ref<Node> swiperTuner;
  /// Local x at the left end, the middle and the right end.
  std::vector<float> swipeTunerPosition{-1, 0, 1};
  Ref<MiniGameUI> miniGameUI;
  Ref<MiniGame> miniGame;
  Ref<Location> location;
  /// Seconds.
  float swipeAnimationDuration = 0.4f;
  float skipResetDelay = 0.5f;
  float skipJumpDuration = 0.5f;
  Vec3 skipJumpPunch{0.1f, 0.1f, 0.1f};
  float skipSegmentLightUpDelay = 0.05f;
  SoundInfo scrollSwipeSound;

  const std::array<int, kPlaces> targetNumber{9, 4, 6};
  std::vector<Ref<Digit>> orderedDigits;
  std::vector<Digit::State> initialDigitStates;
  bool isSwiping = false;
  bool isWin = false;
  bool isFinished = false;
  /// A skip paid for while the carousel turns, to run when it stops.
  bool isSkipPending = false;
  bool isConfigured = false;
  RoutineHandle swiping;
};

}  // namespace story::school

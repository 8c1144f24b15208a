#pragma once

#include "engine/audio/audio_clip.h"
#include "location/items/item_def_swipe.h"
#include "location/mini_game/mini_game.h"

namespace story::bills_house {

using namespace location;

/// One wheel of the briefcase's lock: a column of ten digits that rolls one step at a swipe, down to add one and up
/// to take one away. It wraps from 9 to 0 and back, and tells the lock only when a roll has come to rest.
class LetterSlot : public Behaviour {
 public:
  static void Describe(Type<LetterSlot>& type);

  /// The true remainder in 0 to 9, however far quick swipes have run a value.
  static int Wrap(int value) { return ((value % 10) + 10) % 10; }

  void AddValue();
  void SubstractValue();
  /// Back to its first digit at once.
  void Restart();
  /// Rolls to the right digit.
  void Skip();

  bool HasRightValueSelected() const { return _currValue == _solutionValue; }
  int CurrentValue() const { return _currValue; }
  float Offset() const;
  bool IsRolling() const { return isRolling; }

  float animationDuration = 0.3f;
  std::string shaderPropertyName = "_Offset";
  /// Of the shader, for one digit.
  float offsetStepSize = 1;

 private:
  void OnFirstFrame() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void Swiped(SwipeDirection direction);
  void Change(int by);
  void SetOffset(float offset);
  void StartRoll();
  Routine Roll();
  /// The end of a roll: the value is wrapped and the offset snapped to it.
  void Settle();

  Ref<ItemDefSwipe> swipe;
  Ref<SpriteRenderer> renderer;
  int _initialValue = 0;
  int _solutionValue = 0;
  int _currValue = 0;
  RoutineHandle _animationCoroutine;
  AudioClip _swipeSound;
  bool isReady = false;
  /// From a roll's start to its end, or to its being put away.
  bool isRolling = false;
  /// A roll stopped by the wheel being put away has settled without telling the lock; it tells when shown again.
  bool isReportDue = false;
};

/// The briefcase's lock: every wheel on its digit opens it, once.
class LetterSlotsController : public Behaviour {
 public:
  static void Describe(Type<LetterSlotsController>& type);

  static Ref<LetterSlotsController> Instance;

  /// From a wheel whose roll has ended.
  void ValueHasBeenChanged();

  bool IsWon() const { return _winAnimationStarted; }

  Event<> OnCodeMatched;

 private:
  void OnFirstFrame() override;
  void Skip();
  void Restart();

  Ref<MiniGame> _minigame;
  std::vector<Ref<LetterSlot>> _slots;
  bool _winAnimationStarted = false;
};

}  // namespace story::bills_house

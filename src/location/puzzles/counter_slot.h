#pragma once

#include "engine/draw/sprite_mask.h"
#include "engine/text/label.h"
#include "location/location_utils.h"

namespace location {

/// One digit behind a window, which slides out as the next slides in. The number changes at once and the roll only
/// shows it. Rolls are not queued: a new one starts from wherever the digit stands.
class CounterSlot : public Behaviour {
 public:
  enum class SlotMovementType { Vertical, Horizontal };

  static void Describe(Type<CounterSlot>& type);

  virtual void InitializeCounterSlot(Ref<Label> slotText, Ref<SpriteMask> slotMask);
  /// One up, rolling down or left; and one down, rolling the other way. Either takes twice `duration`.
  virtual void AddNumberAndShow(float duration, Action OnComplete);
  virtual void SubscribeNumberAndShow(float duration, Action OnComplete);
  /// Through the digits between. What is no digit counts as 0; for the digit shown it completes at once.
  virtual void ShowNumber(int number, float duration, Action OnComplete);
  virtual void ShowNumberAnimation(int number, int currentNumber, float duration, Action OnComplete);
  /// Without a roll.
  void SetNumber(int digit);

  int CurrentNumber() const { return _currentNumber; }
  static bool IsDigit(int number) { return number >= 0 && number <= 9; }

  SlotMovementType _slotMovementType = SlotMovementType::Vertical;

 private:
  void FinishLoading();
  void OnFirstFrame() override { MeasureWindow(); }
  void MeasureWindow();
  void Step(int by, float duration, Action onComplete);
  /// `point`, moved along the way that the digits roll until it is level with `side`.
  Vec3 Beyond(Vec2 point, Vec2 side) const;
  void Write(int number) { _slotText->SetText(std::to_string(number)); }

  Ref<Label> _slotText;
  Ref<SpriteMask> _slotMask;
  /// A mark whose place and box the mask takes.
  Ref<Node> window;
  int _currentNumber = 0;

  bool isMeasured = false;
  Vec3 textInitialLocalPosition{0};
  /// Local positions at which the digit is out of sight: below and left of the window, and above and right of it.
  FromTo<Vec2> textMoveData;
};
ENUM_NAMES(CounterSlot::SlotMovementType, Vertical, Horizontal)

}  // namespace location

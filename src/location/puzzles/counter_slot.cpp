/*
 * Shows one digit through a mask and rolls it to another by moving a single label. The label
 * slides out on one side, jumps unseen to the opposite side with its new text, and slides back to
 * its resting place. The positions for this are measured once, before the first roll, and shared
 * by single steps and longer rolls.
 */
#include "location/puzzles/counter_slot.h"

namespace location {

void CounterSlot::Describe(Type<CounterSlot>& type) {
  type.Required("_slotText", &CounterSlot::_slotText).Required("_slotMask", &CounterSlot::_slotMask);
  type.Field("window", &CounterSlot::window).Field("_currentNumber", &CounterSlot::_currentNumber);
  type.Field("_slotMovementType", &CounterSlot::_slotMovementType).AfterLoad(&CounterSlot::FinishLoading);
}
REGISTER_COMPONENT(CounterSlot);

void CounterSlot::FinishLoading() {
  Require(IsDigit(_currentNumber), "it must start on a digit");
  if (window) {
    // The mask is centred on the mark, and its box is then built around its own origin with the
    // mark's size.
    _slotMask->node->SetPosition(window->LocalToWorld(window->box.Centre()));
    _slotMask->node->box = Box::Around({}, window->box.Size());
  }
  Require(!_slotMask->LocalBounds().IsEmpty(), "its window has no size");
  InitializeCounterSlot(_slotText, _slotMask);
}

void CounterSlot::InitializeCounterSlot(Ref<Label> slotText, Ref<SpriteMask> slotMask) {
  _slotText = slotText;
  _slotMask = slotMask;
  // A new label or mask makes the old positions useless, so the next roll measures again.
  isMeasured = false;
  Write(_currentNumber);
}

// Once, at the first frame or the first roll: a lock may be told to roll before its view was ever shown.
void CounterSlot::MeasureWindow() {
  // Must happen while the digit is at rest: the place it has now becomes the one that every roll
  // ends at.
  if (std::exchange(isMeasured, true)) return;
  const Vec2 digit = _slotText->CharacterBox(0).Size();
  const Node& mask = *_slotMask->node;
  const auto besideDigit = [&](Vec2 point) {
    // The label is moved by its local position, so the corners of the mask are brought into the
    // space of the label's parent.
    return _slotText->node->Parent()->WorldToLocal(mask.LocalToWorld(point));
  };
  const Box opening = _slotMask->LocalBounds();
  textMoveData = {besideDigit(opening.min) - digit.x, besideDigit(opening.max) + digit.y};
  textInitialLocalPosition = _slotText->node->LocalPosition();
}

Vec3 CounterSlot::Beyond(Vec2 point, Vec2 side) const {
  return _slotMovementType == SlotMovementType::Vertical ? Vec3(point.x, side.y, 0) : Vec3(side.x, point.y, 0);
}

void CounterSlot::AddNumberAndShow(float duration, Action OnComplete) { Step(1, duration, std::move(OnComplete)); }

void CounterSlot::SubscribeNumberAndShow(float duration, Action OnComplete) {
  Step(-1, duration, std::move(OnComplete));
}

void CounterSlot::Step(int by, float duration, Action onComplete) {
  MeasureWindow();
  // Adding 10 keeps the remainder from going negative: 0 - 1 + 10 gives 9, and 9 + 1 + 10 = 20
  // gives 0.
  _currentNumber = (_currentNumber + by + 10) % 10;
  const Ref<Node> digit = _slotText->node;
  const Vec3 exit = Beyond(digit->LocalPosition(), by > 0 ? textMoveData.From : textMoveData.To);
  const Vec3 entry = Beyond(digit->LocalPosition(), by > 0 ? textMoveData.To : textMoveData.From);

  const Tween roll = tween::Sequence(this).OnComplete(std::move(onComplete));
  roll.Append(tween::LocalMove(digit, exit, duration));
  roll.AppendCallback(this, [=, this] {
    digit->SetLocalPosition(entry);
    // Reads the number when the digit is out of sight, not when the roll began, so a step taken
    // meanwhile is shown too.
    Write(_currentNumber);
  });
  roll.Append(tween::LocalMove(digit, textInitialLocalPosition, duration));
}

void CounterSlot::ShowNumber(int number, float duration, Action OnComplete) {
  if (!IsDigit(number)) number = 0;
  const int shown = std::exchange(_currentNumber, number);
  ShowNumberAnimation(number, shown, duration, std::move(OnComplete));
}

void CounterSlot::ShowNumberAnimation(int number, int currentNumber, float duration, Action OnComplete) {
  // Also keeps the division below from dividing by zero.
  if (number == currentNumber) return OnComplete();
  MeasureWindow();
  const Ref<Node> digit = _slotText->node;
  const Vec3 exit = Beyond(textInitialLocalPosition, textMoveData.From);
  const Vec3 entry = Beyond(textInitialLocalPosition, textMoveData.To);
  // From 2 to 5 in 0.2 seconds, each move takes about 0.067. Three moves out and the last one in
  // make about 0.27 in all.
  const float seconds = duration / static_cast<float>(std::abs(number - currentNumber));

  const Tween roll = tween::Sequence(this).OnComplete(std::move(OnComplete));
  // Counts straight without wrapping, so 9 to 0 passes through 8, 7 and so on. The digits slide
  // the same way whether they rise or fall.
  for (int next = currentNumber; next != number;) {
    next += number > currentNumber ? 1 : -1;
    roll.Append(tween::LocalMove(digit, exit, seconds));
    roll.AppendCallback(this, [=, this] {
      digit->SetLocalPosition(entry);
      // Each callback has its own copy of `next`, and so writes its own digit.
      Write(next);
    });
  }
  roll.Append(tween::LocalMove(digit, textInitialLocalPosition, seconds));
}

// Does not check the digit: the caller must pass 0 to 9, as a lock does after checking its targets
// on loading.
void CounterSlot::SetNumber(int digit) {
  _currentNumber = digit;
  Write(digit);
}

}  // namespace location

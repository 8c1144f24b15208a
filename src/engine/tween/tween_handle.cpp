/*
 * Turns calls on a weak handle into changes of the shared state behind it. With locks that state
 * for one call and skips the work if it is gone, killed or without its target, so a chain of calls
 * does nothing on a dead tween. Setters and sequence builders write fields that TweenState::GoTo
 * reads in later steps, while Complete steps at once. A sequence is a state with children, added
 * through Insert.
 */
#include "engine/tween/tween_handle.h"

#include <algorithm>

#include "engine/tween/tweens.h"

namespace engine {

Tween Tween::With(const std::function<void(TweenState&)>& work) const {
  if (const auto held = state.lock(); held && held->IsActive()) work(*held);
  return *this;
}

Tween Tween::Ease(engine::Ease ease, float overshoot) const {
  return With([&](TweenState& tween) { tween.ease = ease, tween.overshoot = overshoot; });
}

Tween Tween::Ease(Curve curve) const {
  return With([&](TweenState& tween) { tween.ease = engine::Ease::Linear, tween.curve = std::move(curve); });
}

Tween Tween::Delay(float seconds) const {
  return With([&](TweenState& tween) { tween.delay = seconds; });
}

Tween Tween::Loops(int count, LoopType type) const {
  return With([&](TweenState& tween) { tween.loops = count == 0 ? 1 : count, tween.loopType = type; });
}

Tween Tween::Unscaled() const {
  return With([](TweenState& tween) { tween.unscaled = true; });
}

Tween Tween::MovesByItself() const {
  return With([](TweenState& tween) { tween.movesByItself = true; });
}

Tween Tween::Keep() const {
  return With([](TweenState& tween) { tween.kept = true; });
}

Tween Tween::On(Moment moment, Action action) const {
  return With([&](TweenState& tween) { tween.callbacks[static_cast<size_t>(moment)] = std::move(action); });
}

Tween Tween::Call(Action action) const {
  // Start wants a target, so a placeholder serves until the callback is set, which With would skip
  // on a dead target. The sequence's target must take over before the placeholder ends with this
  // method.
  const Object placeholder;
  const Tween call = Tweens::Start(placeholder, 0, {}, {}).OnComplete(std::move(action));
  With([&](TweenState& sequence) { call.state.lock()->target = sequence.target; });
  return call;
}

Tween Tween::Insert(float time, const Tween& tween) const {
  const auto child = tween.state.lock();
  if (!child) return *this;
  Require(child->loops > 0, "A tween that loops for ever cannot be part of a sequence");
  // Tweens::Update drops nested tweens from its list; from then on the sequence's pointer keeps
  // the child.
  child->nested = true;
  return With([&](TweenState& sequence) {
    // Sorted by time, and after those with an equal time, so that of two such children the later
    // insertion writes last.
    const auto later = std::ranges::upper_bound(sequence.children, time, {}, &TweenState::Child::at);
    sequence.children.insert(later, {time, child});
    // A child at 1 with a delay of 0.5 and two loops of 2 seconds ends at 5.5.
    sequence.duration = std::max(sequence.duration, time + static_cast<float>(child->Length()));
  });
}

Tween Tween::Append(const Tween& tween) const {
  With([](TweenState& sequence) { sequence.lastAppendedAt = sequence.duration; });
  return Join(tween);
}

Tween Tween::Join(const Tween& tween) const {
  const auto sequence = state.lock();
  return Insert(sequence ? sequence->lastAppendedAt : 0, tween);
}

Tween Tween::AppendInterval(float seconds) const {
  return With([&](TweenState& sequence) {
    // With 2 seconds so far, an interval of 1 puts the next Join at 2 and the next Append at 3.
    sequence.lastAppendedAt = sequence.duration;
    sequence.duration += seconds;
  });
}

bool Tween::IsActive() const {
  const auto held = state.lock();
  return held && held->IsActive();
}

// A kept tween that has completed is active and yet over, which ends a `co_await`.
bool Tween::IsOver() const { return !IsActive() || state.lock()->completed; }

bool Tween::IsPlaying() const { return !IsOver() && !state.lock()->paused; }

void Tween::Kill() const {
  With([](TweenState& tween) { tween.killed = true; });
}

void Tween::Complete() const {
  With([](TweenState& tween) {
    // An endless tween has an infinite length, so there is no end to go to.
    if (tween.loops > 0 && !tween.completed) tween.GoTo(tween.Length());
  });
}

void Tween::Pause() const {
  With([](TweenState& tween) { tween.paused = true; });
}

void Tween::Play() const {
  With([](TweenState& tween) { tween.paused = false; });
}

void Tween::Restart() const {
  With([](TweenState& tween) {
    tween.Rewind();
    tween.paused = false;
  });
}

}  // namespace engine

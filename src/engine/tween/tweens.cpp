/*
 * Steps tweens through time and turns a point in time into values and callbacks. Start puts a
 * state in the running list, and Update moves those that play on their own through GoTo. GoTo
 * finishes whole plays one by one, then has Show ease and apply the share of the current one. For
 * a sequence, Show passes its progress on to the children, which go through GoTo themselves.
 */
#include "engine/tween/tweens.h"

#include <algorithm>
#include <limits>

#include "engine/base/type_name.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

/// Lets a sum of frames that is a rounding error short of a duration reach it.
constexpr double kSlack = 1e-5;

}  // namespace

double TweenState::Length() const {
  // The delay counts once: 0.5 with three loops of 2 seconds gives 6.5.
  return loops < 0 ? std::numeric_limits<double>::infinity() : delay + double{duration} * loops;
}

void TweenState::Call(Tween::Moment moment) const {
  if (IsActive()) callbacks[static_cast<size_t>(moment)]();
}

// Leaves `begun` set, so a second run starts from the values that `begin` first read. Nothing is
// applied until the next step.
void TweenState::Rewind() {
  time = 0;
  playsDone = 0;
  started = completed = false;
  for (const Child& child : children) child.tween->Rewind();
}

void TweenState::Show(int play, float share) {
  const bool backwards = loopType == LoopType::Yoyo && play % 2 == 1;
  if (backwards) share = 1 - share;
  const float progress = curve.keys.empty() ? Evaluate(ease, share, overshoot) : curve.Evaluate(share);
  if (apply) apply(loopType == LoopType::Incremental ? progress + static_cast<float>(play) : progress);

  // Of the children that share a property, the one whose turn it is must write last.
  for (size_t i = 0; i < children.size() && IsActive(); ++i) {
    // A copy, so that the child lives on if a callback changes the list.
    const Child child = children[backwards ? children.size() - 1 - i : i];
    TweenState& tween = *child.tween;
    // Halfway through a sequence of 4 seconds, a child at 1.5 is at 0.5 of its own time.
    const double own = progress * duration - child.at;
    const bool isAhead = own + kSlack < tween.delay, isPast = own + kSlack >= tween.Length();
    // A child not yet reached, or already finished, is left alone. One that playback has backed
    // out of goes once more to its first value, and clearing `started` then keeps it from being
    // written again.
    if (isAhead ? !tween.started : isPast && tween.completed) continue;
    tween.GoTo(std::max<double>(own, tween.delay));
    if (isAhead) tween.started = false;
  }
}

void TweenState::GoTo(double newTime) {
  time = newTime;
  if (!IsActive() || time + kSlack < delay) return;
  if (!std::exchange(started, true)) Call(Tween::Moment::Start);
  // Checked again, since the start callback may have killed the tween.
  if (IsActive() && !std::exchange(begun, true) && begin) begin();

  const bool isAtEnd = time + kSlack >= Length();
  // With a delay of 0.5 and loops of 2 seconds, time 5 gives 2.25: play 2 at a share of 0.25. The
  // end counts as the last play at a share of 1, not as a new one at 0.
  const double plays = isAtEnd ? loops : duration > 0 ? (time - delay) / duration : 0;
  const int play = std::max(0, isAtEnd ? loops - 1 : static_cast<int>(plays));
  // A callback may restart or complete this tween, after which the rest of this step is out of date.
  const auto isCurrent = [&] { return IsActive() && time == newTime; };

  // A long frame may pass several plays; each is shown at its end and gets its own loop callback.
  while (playsDone < play && isCurrent()) {
    Show(playsDone++, 1);
    // A yoyo plays back from where its children stand, while other loops need them fresh.
    if (loopType != LoopType::Yoyo) {
      for (const Child& child : children) child.tween->Rewind();
    }
    Call(Tween::Moment::Loop);
  }
  if (!isCurrent()) return;
  playsDone = play;
  Show(play, static_cast<float>(plays - play));
  Call(Tween::Moment::Update);
  // Only the step that first reaches the end goes on to the callbacks. Moving back clears
  // `completed`, so the end can be reached again.
  if (!isCurrent() || std::exchange(completed, isAtEnd) || !isAtEnd) return;
  Call(Tween::Moment::Loop);
  Call(Tween::Moment::Complete);
  // The callback may have restarted it, and a nested tween is needed for the sequence's next play.
  if (completed && !kept && !nested) killed = true;
}

Tween Tweens::Start(Owner target, float seconds, std::function<void()> begin, std::function<void(float)> apply) {
  TweenState& state = *Get().running.emplace_back(std::make_shared<TweenState>());
  state.target = target.object.GetLife();
  if (Time::IsTracingStirs() && target.object) {
    const Object& object = *target.object;
    const auto node = target.object.As<Node>();
    const auto component = target.object.As<Component>();
    state.tracedName = node ? node->Path() : ShortName(typeid(object));
    if (component && component->node) state.tracedName += " of " + component->node->Path();
  }
  state.begin = std::move(begin);
  state.apply = std::move(apply);
  state.duration = std::max(seconds, 0.0f);
  // Update skips the frame of birth, so settings chained onto the handle are in place before the
  // first step.
  state.bornInFrame = Time::Frame();
  return Tween(Get().running.back());
}

std::vector<Tween> Tweens::Of(Owner target) {
  std::vector<Tween> found;
  for (const auto& state : Get().running) {
    if (state->target == target.object.GetLife() && !state->nested && state->IsActive()) found.emplace_back(state);
  }
  return found;
}

void Tweens::Update() {
  // By index, because callbacks may start tweens and make the vector grow.
  for (size_t i = 0; i < running.size(); ++i) {
    TweenState& state = *running[i];
    if (state.nested || state.paused || state.completed || state.bornInFrame == Time::Frame()) continue;
    // One that goes on for ever moves by itself.
    if (state.loops != Tween::kForever && !state.movesByItself)
      Time::Stir([&] { return "a tween of " + state.tracedName; });
    try {
      state.GoTo(state.time + (state.unscaled ? Time::RealDelta() : Time::Delta()));
    } catch (const std::exception& error) {
      // A callback that throws ends its own tween and leaves the others running.
      state.killed = true;
      Log::Write(LogLevel::Error, error.what());
    }
  }
  std::erase_if(running, [](const auto& state) { return state->nested || !state->IsActive(); });
}

}  // namespace engine

#pragma once

#include <functional>
#include <memory>

#include "engine/time/waits.h"
#include "engine/tween/ease.h"

namespace engine {

struct TweenState;

enum class LoopType { Restart, Yoyo, Incremental };
ENUM_NAMES(LoopType, Restart, Yoyo, Incremental)

/// A running tween or sequence. It takes its first step in the frame after the one that made it, and reads its start
/// value then, or after its delay. It dies with its target, but not when that is deactivated. A stale or empty handle
/// does nothing. `co_await` waits until it has completed or been killed.
class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;
  explicit Tween(std::weak_ptr<TweenState> state) : state(std::move(state)) {}

  /// The default is OutQuad; for a sequence, Linear.
  Tween Ease(engine::Ease ease, float overshoot = kOvershoot) const;
  Tween Ease(Curve curve) const;
  Tween Delay(float seconds) const;
  /// How many times it plays in all.
  Tween Loops(int count, LoopType type = LoopType::Restart) const;
  /// Goes by real time, whatever the time scale.
  Tween Unscaled() const;
  /// For what nobody set going, such as a lamp that blinks now and then: like a tween that loops for ever, it is drawn
  /// at the calm rate while nothing else moves.
  Tween MovesByItself() const;
  /// Stays after completing, so that it can be restarted.
  Tween Keep() const;

  /// Each takes an `Action`, or an owner and a lambda or method. `OnLoop` follows every single play.
  template <class... Args>
  Tween OnStart(Args... callback) const {
    return On(Moment::Start, Action(std::move(callback)...));
  }
  template <class... Args>
  Tween OnUpdate(Args... callback) const {
    return On(Moment::Update, Action(std::move(callback)...));
  }
  template <class... Args>
  Tween OnLoop(Args... callback) const {
    return On(Moment::Loop, Action(std::move(callback)...));
  }
  template <class... Args>
  Tween OnComplete(Args... callback) const {
    return On(Moment::Complete, Action(std::move(callback)...));
  }

  // ---- For a sequence. The tweens that it takes in play only as part of it.

  /// After all that it has; beside the last thing appended; at a time of its own.
  Tween Append(const Tween& tween) const;
  Tween Join(const Tween& tween) const;
  Tween Insert(float time, const Tween& tween) const;
  Tween AppendInterval(float seconds) const;
  template <class... Args>
  Tween AppendCallback(Args... callback) const {
    return Append(Call(Action(std::move(callback)...)));
  }
  template <class... Args>
  Tween InsertCallback(float time, Args... callback) const {
    return Insert(time, Call(Action(std::move(callback)...)));
  }

  /// Neither killed nor completed and gone; and that, and not paused or finished.
  bool IsActive() const;
  bool IsPlaying() const;
  /// Stops where it is, without completing.
  void Kill() const;
  /// Jumps to the end and completes. One that loops for ever goes on.
  void Complete() const;
  void Pause() const;
  void Play() const;
  /// From its first start value again.
  void Restart() const;

  auto operator co_await() const {
    return Until([tween = *this] { return tween.IsOver(); });
  }

  enum class Moment { Start, Update, Loop, Complete };

 protected:
  /// `work(TweenState&)` runs only while the tween is active.
  Tween With(const std::function<void(TweenState&)>& work) const;

 private:
  Tween On(Moment moment, Action action) const;
  Tween Call(Action action) const;
  bool IsOver() const;

  std::weak_ptr<TweenState> state;
};

/// A tween of a value, which may be given a start value first: `tween::Scale(node, 1, 0.3f).From(0)`.
template <class T>
class TweenOf : public Tween {
 public:
  TweenOf(Tween tween, std::function<void(T)> setFrom) : Tween(std::move(tween)), setFrom(std::move(setFrom)) {}

  /// The target takes that value at once.
  Tween From(T value) const {
    if (IsActive()) setFrom(value);
    return *this;
  }

 private:
  std::function<void(T)> setFrom;
};

}  // namespace engine

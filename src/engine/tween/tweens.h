#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/module.h"
#include "engine/tween/tween_handle.h"

namespace engine {

struct TweenState {
  struct Child {
    float at;
    std::shared_ptr<TweenState> tween;
  };

  bool IsActive() const { return !killed && target.IsAlive(); }
  /// With its delay and all of its loops.
  double Length() const;
  /// Moves to that time since its start, and calls what is due on the way.
  void GoTo(double newTime);
  void Rewind();

  Life target;
  /// Its target, while stirs are traced.
  std::string tracedName;
  /// Called once before the first `apply`, which takes the eased progress; 2.5 is halfway through a third increment.
  std::function<void()> begin;
  std::function<void(float)> apply;
  std::vector<Child> children;
  float lastAppendedAt = 0;

  float duration = 0;
  float delay = 0;
  Ease ease = Ease::OutQuad;
  float overshoot = kOvershoot;
  Curve curve;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  std::array<Action, 4> callbacks;

  int64_t bornInFrame = 0;
  double time = 0;
  int playsDone = 0;
  bool unscaled = false, kept = false, paused = false, nested = false, movesByItself = false;
  bool begun = false, started = false, completed = false, killed = false;

 private:
  void Show(int play, float share);
  void Call(Tween::Moment moment) const;
};

/// Advances the tweens, in the order of their making. Scripts make them with the functions of tween.h.
class Tweens : public Module<Tweens> {
 public:
  static Tween Start(Owner target, float seconds, std::function<void()> begin, std::function<void(float)> apply);
  /// The tweens that play on their own and have that target.
  static std::vector<Tween> Of(Owner target);

  void Update();
  void Clear() { std::exchange(running, {}); }

 private:
  std::vector<std::shared_ptr<TweenState>> running;
};

}  // namespace engine

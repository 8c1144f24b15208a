#pragma once

#include "engine/base/callback.h"
#include "engine/time/routine.h"
#include "engine/time/time.h"

// What a routine can `co_await`.

namespace engine {

/// The point of the frame at which a wait is tested.
enum class Phase { FixedStep, Frame, FrameEnd };

class Wait {
 public:
  virtual bool IsOver() const = 0;

  bool await_ready() const { return false; }
  void await_suspend(Routine::Frame frame);
  void await_resume() const {}

  const Phase phase;

 protected:
  explicit Wait(Phase phase = Phase::Frame) : phase(phase) {}
  ~Wait() = default;
};

/// What waits a frame at a time is taken to move at the full rate, and stirs the frame: see `Time::Stir`.
class NextFrame : public Wait {
 public:
  NextFrame() {
    Time::Stir([] {
      const std::string* host = Time::RunningRoutine();
      return "a routine of " + (host ? *host : std::string("something"));
    });
  }
  bool IsOver() const override { return Time::Frame() > start; }

  /// For what moves by itself, or stirs for itself.
  struct Quietly {};
  explicit NextFrame(Quietly) {}

 private:
  int64_t start = Time::Frame();
};

/// Scaled time; at least one frame.
class Seconds : public NextFrame {
 public:
  explicit Seconds(double seconds) : NextFrame(Quietly{}), end(Time::Now() + seconds - 1e-5) {}
  bool IsOver() const override { return NextFrame::IsOver() && Time::Now() >= end; }

 private:
  double end;
};

/// Unscaled time; at least one frame.
class RealSeconds : public NextFrame {
 public:
  explicit RealSeconds(double seconds) : NextFrame(Quietly{}), end(Time::RealNow() + seconds - 1e-5) {}
  bool IsOver() const override { return NextFrame::IsOver() && Time::RealNow() >= end; }

 private:
  double end;
};

class EndOfFrame : public Wait {
 public:
  EndOfFrame() : Wait(Phase::FrameEnd) {}
  bool IsOver() const override { return true; }
};

class NextFixedStep : public Wait {
 public:
  NextFixedStep() : Wait(Phase::FixedStep) {}
  bool IsOver() const override { return true; }
};

/// Tested once a frame; does not wait at all when the condition already holds. The lambda may capture freely.
template <class Condition>
class Until : public Wait {
 public:
  explicit Until(Condition condition) : condition(std::move(condition)) {}
  bool IsOver() const override { return static_cast<bool>(condition()); }
  bool await_ready() const { return IsOver(); }

 private:
  Condition condition;
};

template <class Condition>
auto While(Condition condition) {
  return Until([condition] { return !condition(); });
}

inline auto operator co_await(RoutineHandle routine) {
  return While([routine] { return routine.IsRunning(); });
}

/// Turns a callback into a wait, without the callback pointing into the routine's frame:
///
///     Signal closed;
///     cloud->Show(line, closed);
///     co_await closed;
class Signal {
 public:
  void Raise() const { *raised = true; }
  bool IsRaised() const { return *raised; }

  template <class... Args>
  operator Callback<Args...>() const {
    return Callback<Args...>::Unowned([raised = raised](Args...) { *raised = true; });
  }
  auto operator co_await() const {
    return Until([raised = raised] { return *raised; });
  }

 private:
  std::shared_ptr<bool> raised = std::make_shared<bool>(false);
};

}  // namespace engine

#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

#include "engine/base/object.h"

namespace engine {

struct RoutineRun;

/// A coroutine that advances with the frames. Start one with `StartRoutine`, or `co_await` it inside another, which
/// runs it to its end on the same host. A member routine also stops when its own object is destroyed.
///
/// Take parameters by value, and never write a capturing lambda as a routine: neither would outlive the first wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct promise_type {
    promise_type() = default;
    template <class Self, class... Args>
      requires std::derived_from<std::remove_cvref_t<Self>, Object>
    promise_type(Self& object, Args&...) : self(object.GetLife()) {}

    struct Return {
      bool await_ready() const noexcept { return false; }
      std::coroutine_handle<> await_suspend(Frame frame) const noexcept;
      void await_resume() const noexcept {}
    };

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    Return final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    Life self;
    RoutineRun* run = nullptr;
    Frame caller;
    std::exception_ptr error;
  };

  Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(frame, other.frame);
    return *this;
  }
  ~Routine() {
    if (frame) frame.destroy();
  }

  bool await_ready() const { return !frame; }
  std::coroutine_handle<> await_suspend(Frame caller);
  void await_resume() const;

 private:
  friend class Routines;
  explicit Routine(Frame frame) : frame(frame) {}

  Frame frame;
};

/// A started routine. A stale or empty handle does nothing. `co_await` waits until it has ended or been stopped.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : run(std::move(run)) {}

  bool IsRunning() const;
  void Stop() const;

 private:
  std::weak_ptr<RoutineRun> run;
};

}  // namespace engine

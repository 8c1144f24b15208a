/*
 * Runs coroutines as chains of frames, of which the innermost is resumed. Start makes a run and
 * steps it at once up to its first wait; Resume steps it again when the phase matches and that
 * wait is over. Awaiting a routine adds its frame to the chain, and finishing passes control
 * straight back to the caller. Stopping only marks a run as over, and the sweep at the end of
 * Resume drops it.
 */
#include "engine/time/routines.h"

#include "engine/base/type_name.h"

namespace engine {

/// A started routine, with the routines that it is in the middle of awaiting.
struct RoutineRun {
  Routine outermost;
  Routine::Frame innermost;
  Life host;
  /// What the host is, while stirs are traced.
  std::string hostName;
  // May live in the suspended frame, so Step clears it before that frame goes on and the wait is
  // gone.
  const Wait* wait = nullptr;
  bool over = false;

  // One dead object anywhere in the chain stops the whole run. Routines that belong to no object
  // are passed over.
  bool CanGoOn() const {
    if (over || !host.IsAlive()) return false;
    for (Routine::Frame frame = innermost; frame; frame = frame.promise().caller) {
      if (frame.promise().self.IsSet() && !frame.promise().self.IsAlive()) return false;
    }
    return true;
  }
};

std::coroutine_handle<> Routine::await_suspend(Frame caller) {
  RoutineRun* run = caller.promise().run;
  // The run was stopped while it was running: control returns to Step, and the awaited routine
  // never begins.
  if (run->over) return std::noop_coroutine();
  frame.promise().run = run;
  frame.promise().caller = caller;
  return run->innermost = frame;
}

// An error in the awaited routine surfaces in its caller, which may catch it there.
void Routine::await_resume() const {
  if (frame && frame.promise().error) std::rethrow_exception(frame.promise().error);
}

std::coroutine_handle<> Routine::promise_type::Return::await_suspend(Frame frame) const noexcept {
  const promise_type& promise = frame.promise();
  if (!promise.caller) promise.run->over = true;
  if (promise.run->over) return std::noop_coroutine();
  return promise.run->innermost = promise.caller;
}

void Wait::await_suspend(Routine::Frame frame) { frame.promise().run->wait = this; }

bool RoutineHandle::IsRunning() const {
  const auto held = run.lock();
  return held && held->CanGoOn();
}

void RoutineHandle::Stop() const {
  if (const auto held = run.lock()) held->over = true;
}

RoutineHandle Object::StartRoutine(Routine routine) {
  if (!IsAlive() || !CanHostRoutines()) {
    Log::Warning("A routine was not started, because its {} is not active", ShortName(typeid(*this)));
    return {};
  }
  hasHosted = true;
  return Routines::Get().Start(life, std::move(routine), Time::IsTracingStirs() ? ShortName(typeid(*this)) : "");
}

void Object::StopAllRoutines() {
  if (std::exchange(hasHosted, false)) Routines::Get().StopAll(life);
}

RoutineHandle Routines::Start(Life host, Routine routine, std::string hostName) {
  const Routine::Frame frame = routine.frame;
  const auto run = std::make_shared<RoutineRun>(std::move(routine), frame, host, std::move(hostName));
  frame.promise().run = run.get();
  runs.push_back(run);
  Step(*run);
  return RoutineHandle(run);
}

void Routines::StopAll(Life host) {
  for (const auto& run : runs) run->over |= run->host == host;
}

void Routines::Step(RoutineRun& run) {
  run.wait = nullptr;
  struct Running {
    // Steps nest when a running routine starts another, so the outer name is put back afterwards.
    const std::string* outer = Time::RunningRoutine();
    explicit Running(const std::string& host) { Time::SetRunningRoutine(&host); }
    ~Running() { Time::SetRunningRoutine(outer); }
  } running(run.hostName);
  run.innermost.resume();
  if (const auto error = run.innermost.promise().error) Guarded([&] { std::rethrow_exception(error); });
}

void Routines::Resume(Phase phase) {
  // Runs added during this pass were already stepped by Start, so they are left for the next one.
  for (size_t i = 0, count = runs.size(); i < count; ++i) {
    RoutineRun& run = *runs[i];
    try {
      if (run.CanGoOn() && run.wait->phase == phase && run.wait->IsOver()) Step(run);
    } catch (const std::exception& error) {
      run.over = true;
      Log::Write(LogLevel::Error, error.what());
    }
  }

  // Freeing a frame runs its locals' destructors, which may start more routines.
  for (size_t i = 0; i < runs.size(); ++i) {
    if (runs[i]->CanGoOn()) continue;
    // Taken out of the list before it is freed, so that destructors find the list whole. The index
    // steps back because the next run moves into this slot.
    const auto ended = std::move(runs[i]);
    runs.erase(runs.begin() + static_cast<ptrdiff_t>(i--));
  }
}

void Routines::Clear() { std::exchange(runs, {}); }

}  // namespace engine

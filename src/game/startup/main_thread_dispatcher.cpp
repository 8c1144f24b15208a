/*
 * Passes actions from other threads to the main one through a locked queue, which Tick empties in
 * the order of posting.
 */
#include "game/startup/main_thread_dispatcher.h"

namespace game {

MainThreadDispatcher::~MainThreadDispatcher() {
  // A newer dispatcher may already have taken over the pointer, which must then stay.
  if (instance == this) instance = nullptr;
}

void MainThreadDispatcher::RunOnMainThread(Action action) {
  if (!instance) return Log::Error("MainThreadDispatcher instance is null. Ensure there's an instance in the scene.");
  const std::scoped_lock lock(instance->mutex);
  instance->actions.push_back(std::move(action));
}

void MainThreadDispatcher::Tick() {
  while (const auto action = TakeNext()) (*action)();
}

std::optional<Action> MainThreadDispatcher::TakeNext() {
  // Held only while one action is taken out, so a running action can post another without
  // deadlock.
  const std::scoped_lock lock(mutex);
  if (actions.empty()) return std::nullopt;
  Action next = std::move(actions.front());
  actions.pop_front();
  return next;
}

}  // namespace game

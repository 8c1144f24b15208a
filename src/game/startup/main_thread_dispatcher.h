#pragma once

#include <deque>
#include <mutex>

#include "game/game_base.h"

namespace game {

/// Runs actions at the start of the next frame, in the order posted. Bind it with `As<Tickable>()`.
class MainThreadDispatcher : public Tickable {
 public:
  MainThreadDispatcher() { instance = this; }
  ~MainThreadDispatcher() override;

  /// From any thread; but an action with an owner can only be made on the main one.
  static void RunOnMainThread(Action action);

  /// Also runs what is posted meanwhile.
  void Tick() override;

 private:
  std::optional<Action> TakeNext();

  static inline MainThreadDispatcher* instance = nullptr;

  std::mutex mutex;
  std::deque<Action> actions;
};

}  // namespace game

#pragma once

#include "engine/services/analytics.h"
#include "game/game_base.h"

namespace game {

struct SafeEventInvokeExtensions {
  /// Raises the event, and names `context` in both logs for each listener that throws.
  static void InvokeSafe(const Event<>& action, std::string_view context, CrashLog& crashLog) {
    action.ForEachListener([&](const Action& listener) {
      try {
        listener.CallUnguarded();
      } catch (const std::exception& error) {
        Log::Error("ADS_ SafeInvoke: {} listener threw: {}", context, error.what());
        crashLog.Note(fmt::format("SafeInvoke crash in {}: {}", context, error.what()));
      }
    });
  }
};

}  // namespace game

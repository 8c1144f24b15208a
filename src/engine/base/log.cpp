/*
 * Passes messages straight to the one sink installed, within the caller's own call; there is no
 * queue.
 */
#include "engine/base/log.h"

#include <utility>

namespace engine {
namespace {

Log::Sink currentSink;

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
  if (currentSink) currentSink(level, message);
}

Log::Sink Log::SetSink(Sink sink) { return std::exchange(currentSink, std::move(sink)); }

}  // namespace engine

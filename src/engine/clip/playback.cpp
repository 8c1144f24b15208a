#include "engine/clip/playback.h"

#include <cmath>

namespace engine {
namespace {

/// Sixty frames add up to a second only nearly.
constexpr double kSlack = 1e-4;

}  // namespace

float Playback::Position(float period) const {
  const double time = loop ? elapsed : std::min(elapsed + kSlack, double{duration});
  if (period <= 0 || time <= 0) return 0;
  // The end of a round belongs to that round, so that a last pose is held.
  const double within = std::fmod(time, period);
  return within == 0 ? period : within;
}

bool Playback::HasReached(double seconds) const { return elapsed + kSlack >= seconds; }

void Playback::Advance(float seconds) { elapsed += std::max(0.0f, seconds * timeScale); }

void Playback::Report(std::span<const float> cues, Listener& listener) {
  if (!std::exchange(hasStarted, true)) {
    OnStart.Invoke();
    listener.Started(*this);
  }
  while (!IsStill()) {
    const double intoRound = elapsed + kSlack - rounds * double{duration};
    if (nextCue < cues.size() && cues[nextCue] <= intoRound) {
      listener.Cued(*this, nextCue++);
      continue;
    }
    if (intoRound < duration) return;
    ++rounds;
    nextCue = 0;
    hasFinished = !loop || duration <= 0;
    OnComplete.Invoke();
    listener.Completed(*this);
  }
}

}  // namespace engine

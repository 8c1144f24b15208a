#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/base/event.h"
#include "engine/time/waits.h"

namespace engine {

/// One playing of a rig's animation or an animator's clip. Its events come in later frames, so there is time to
/// subscribe, and their listeners may start or stop anything.
class Playback {
 public:
  Playback(std::string name, float duration, bool loop) : name(std::move(name)), duration(duration), loop(loop) {}

  /// Seconds played, over all rounds.
  double Elapsed() const { return elapsed; }
  /// Seconds into the present round, or into that of something which repeats within it at its own `period`.
  float Position() const { return Position(duration); }
  float Position(float period) const;
  bool HasReached(double seconds) const;
  /// It has reached its end at least once.
  bool IsComplete() const { return rounds > 0; }
  /// It was stopped or replaced.
  bool HasEnded() const { return hasEnded; }
  bool HasStarted() const { return hasStarted; }
  /// It holds its last pose, or has ended.
  bool IsStill() const { return hasFinished || hasEnded; }

  const std::string name;
  const float duration;
  const bool loop;
  float timeScale = 1;
  /// For what plays once though nobody asked for it, such as a turn of an idle cycle: like a loop, it is drawn at the
  /// calm rate while nothing else moves.
  bool movesByItself = false;
  bool IsCalm() const { return loop || movesByItself; }

  Event<> OnStart;
  /// At the end of every round.
  Event<> OnComplete;
  /// A rig's key event, by name.
  Event<const std::string&> OnEvent;

  // ---- For whatever plays it

  class Listener {
   public:
    virtual void Started(Playback&) {}
    virtual void Cued(Playback&, size_t cue) = 0;
    virtual void Completed(Playback&) = 0;

   protected:
    ~Listener() = default;
  };

  /// Moves the time on without telling anyone; `Report` then catches up with it. `cues` are ascending times.
  void Advance(float seconds);
  void Report(std::span<const float> cues, Listener& listener);
  void End() { hasEnded = true; }

 private:
  double elapsed = 0;
  int rounds = 0;
  size_t nextCue = 0;
  bool hasStarted = false;
  bool hasFinished = false;
  bool hasEnded = false;
};

using PlaybackPtr = std::shared_ptr<Playback>;

/// Waits for the end of the first round, or until it is stopped or replaced.
inline auto operator co_await(PlaybackPtr playback) {
  return Until([playback] { return !playback || playback->IsComplete() || playback->HasEnded(); });
}

}  // namespace engine

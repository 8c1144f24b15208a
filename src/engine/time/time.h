#pragma once

#include <cstdint>
#include <string>

#include "engine/base/module.h"
#include "engine/ports/platform.h"

namespace engine {

/// Game time stands still within a frame. All times are seconds.
class Time : public Module<Time> {
 public:
  static constexpr float kFixedStep = 0.02f;
  /// A longer gap between frames counts as this much game time, so that a stall does not skip what was to be seen.
  static constexpr float kLongestFrame = 1.0f / 3;

  explicit Time(Calendar& calendar) : calendar(calendar) {}

  /// Scaled time since the start, and its step in this frame.
  static double Now() { return Get().now; }
  static float Delta() { return Get().delta; }
  /// The same without the scale.
  static double RealNow() { return Get().realNow; }
  static float RealDelta() { return Get().realDelta; }
  static int64_t Frame() { return Get().frame; }

  /// What moves by itself, such as breathing, swaying or a glow, is drawn this often while nothing else moves.
  static constexpr double kCalmFramesPerSecond = 20;
  /// Says that something the player set going moves in this frame, or that the player is at the controls: then every
  /// frame that looks different is drawn.
  static void Stir() { Get().stirredFrame = Get().frame; }
  /// The same, and while stirs are traced, keeps `who()` as the last to stir, so that the bench can name what keeps a
  /// screen at the full rate.
  template <class Who>
  static void Stir(Who&& who) {
    Stir();
    if (Get().isTracingStirs) Get().stirredBy = who();
  }
  static void TraceStirs(bool trace) { Get().isTracingStirs = trace; }
  static bool IsTracingStirs() { return Get().isTracingStirs; }
  static const std::string& StirredBy() { return Get().stirredBy; }
  /// What the routine that runs now belongs to, while stirs are traced.
  static void SetRunningRoutine(const std::string* host) { Get().runningRoutine = host; }
  static const std::string* RunningRoutine() { return Get().runningRoutine; }
  /// Whether anything was stirred in this frame or the one before.
  static bool IsStirred() { return Get().frame - Get().stirredFrame <= 1; }

  static float Scale() { return Get().scale; }
  static void SetScale(float scale) { Get().scale = scale; }

  /// The wall clock, which the player can set back: seconds since 1970, and the local date and time to the
  /// millisecond, all of it from one reading.
  static double UnixTime() { return Get().calendar.UnixTime(); }
  static DateTime LocalTime();

  void Advance(double seconds);

 private:
  Calendar& calendar;
  double now = 0;
  double realNow = 0;
  float delta = 0;
  float realDelta = 0;
  float scale = 1;
  int64_t frame = 0;
  int64_t stirredFrame = -2;
  bool isTracingStirs = false;
  std::string stirredBy;
  const std::string* runningRoutine = nullptr;
};

}  // namespace engine

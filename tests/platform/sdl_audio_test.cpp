/*
 * Starts SdlAudio with a driver that does not exist and checks that it still asks for samples,
 * logs one line about the silence and stops asking after Stop. The log sink and the driver
 * variable are global, so both are put back at the end.
 */
#include "platform/desktop/sdl_audio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/log.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

// With no sound card the mixer must still be drained, or whatever it was given would stay in it for good.
TEST(SdlAudio, WithoutASoundCardPlaysOnInSilenceAndSaysSoOnce) {
  setenv("SDL_AUDIODRIVER", "no_such_driver", true);
  std::vector<std::string> lines;
  const engine::Log::Sink former =
      engine::Log::SetSink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });

  // Atomic, since samples may be asked for on another thread. It stands before audio, as the
  // callback refers to it and must not outlive it.
  std::atomic<int> fills = 0;
  SdlAudio audio;
  EXPECT_TRUE(audio.Start([&](std::span<float> samples) {
    std::ranges::fill(samples, 0.0f);
    ++fills;
  }));
  // Ends as soon as three fills are seen; the ten seconds only bound a failure.
  for (const auto end = std::chrono::steady_clock::now() + 10s; fills < 3 && std::chrono::steady_clock::now() < end;) {
    // Called on every round, yet the outcome may be logged just once.
    audio.LogOutcome();
    std::this_thread::sleep_for(5ms);
  }
  audio.LogOutcome();
  audio.Stop();
  const int afterStop = fills;
  std::this_thread::sleep_for(50ms);

  EXPECT_GE(afterStop, 3);
  EXPECT_EQ(fills, afterStop) << "the mixer was asked for samples after Stop";
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(lines[0].starts_with("Playing without sound")) << lines[0];
  engine::Log::SetSink(former);
  unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace platform

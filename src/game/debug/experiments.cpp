/*
 * Three separate trial behaviours: a graph fed from a sliding window of random values, a request
 * for audio focus, and a clip played overnight. They share no state.
 */
#include "game/debug/experiments.h"

#include "engine/app/engine.h"

namespace game {

void GraphTest::Describe(Type<GraphTest>& type) { type.Required("sr", &GraphTest::sr); }
REGISTER_COMPONENT(GraphTest);

int GraphTest::updateCurrentPrices(int index, int count) {
  // Leaves `curPrice` as it was. A window that reaches past the end of `totalPrices` makes `at`
  // throw.
  if (count <= 0) return 0;
  curPrice.resize(count);
  for (int i = 0; i < count; ++i) curPrice.at(i) = totalPrices.at(index + i);
  return static_cast<int>(std::ranges::max_element(curPrice) - curPrice.begin());
}

Routine GraphTest::Slide() {
  constexpr int kValues = 100, kWindow = 15;
  totalPrices.resize(kValues);
  std::ranges::generate(totalPrices, [] { return Random::Range(0.0f, 1.0f); });
  updateCurrentPrices(0, kWindow);

  for (int start = 0;; ++start) {
    co_await Seconds(2);
    // The windows start at 0 to 84: at 85, 85 + 15 reaches 100 and the window goes back to 0. This
    // keeps `index + i` within the values.
    if (start + kWindow >= kValues) start = 0;
    const int highest = updateCurrentPrices(start, kWindow);
    sr->material.SetFloats("points", curPrice);
    sr->material.SetFloat("maxInd", static_cast<float>(highest));
  }
}

// The `try` covers the whole function, so a failed request is logged and does not reach the
// caller.
void TobrinTestCode::OnAppFocus(bool hasFocus) try {
  if (hasFocus) Engine::GetSystem().RequestAudioFocus();
} catch (const std::exception& error) {
  Log::Error("Failed to request audio focus: {}", error.what());
}
REGISTER_COMPONENT(TobrinTestCode);

void Suslik::Describe(Type<Suslik>& type) {
  type.Required("audioSource", &Suslik::audioSource).Required("clip", &Suslik::clip);
}
REGISTER_COMPONENT(Suslik);

void Suslik::OnFirstFrame() {
  constexpr float kQuiet = 0.3f, kHour = 3600;
  audioSource->clip = clip;
  audioSource->SetVolume(kQuiet);
  audioSource->Play();
  // Waits 8.5 hours at 0.3, then climbs to full volume over one hour, so the clip is stopped about
  // 9.5 hours after the start.
  tween::Value(this, kQuiet, 1.0f, kHour, [this](float volume) { audioSource->SetVolume(volume); })
      .Delay(8.5f * kHour)
      .OnComplete(this, [this] { audioSource->Stop(); });
}

namespace autoplay {
REGISTER_COMPONENT(PlayActionsRecorder);
}

}  // namespace game

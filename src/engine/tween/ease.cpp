/*
 * Shapes progress from 0 to 1. Each family of easings has one formula for easing in; easing out is
 * that formula mirrored, and easing in and out joins two half-size copies in the middle. A Curve
 * runs cubic pieces through its keys instead, with slopes taken from the neighbouring keys. A
 * curve read from an easing's name is sampled into keys, and from then on works like one written
 * out.
 */
#include "engine/tween/ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/binding/loader.h"

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

/// The easings come in threes after Linear: in, out, and in and out.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };

float BounceOut(float t) {
  // A parabola that is 1 - depth at its middle. The second arc meets the first at t = 1 / 2.75,
  // where both give 1, and dips to 0.75 at t = 1.5 / 2.75.
  const auto arc = [t](float middle, float depth) { return (2.75f * t - middle) * (2.75f * t - middle) + 1 - depth; };
  if (t < 1 / 2.75f) return arc(0, 1);
  if (t < 2 / 2.75f) return arc(1.5f, 1 / 4.0f);
  return t < 2.5f / 2.75f ? arc(2.25f, 1 / 16.0f) : arc(2.625f, 1 / 64.0f);
}

float In(Family family, float t, float overshoot) {
  switch (family) {
    case Family::Sine:
      return 1 - std::cos(t * kPi / 2);
    case Family::Quad:
      return t * t;
    case Family::Cubic:
      return t * t * t;
    case Family::Quart:
      return t * t * t * t;
    case Family::Quint:
      return t * t * t * t * t;
    case Family::Expo:
      return std::exp2(10 * (t - 1));
    case Family::Circ:
      return 1 - std::sqrt(1 - t * t);
    case Family::Elastic:
      return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / 0.3f);
    case Family::Back:
      return t * t * ((overshoot + 1) * t - overshoot);
    case Family::Bounce:
      return 1 - BounceOut(1 - t);
  }
  return t;
}

}  // namespace

float Evaluate(Ease ease, float t, float overshoot) {
  // The ends are settled here because not every formula meets them: Expo would give about 0.001 at
  // 0.
  if (t <= 0 || t >= 1 || ease == Ease::Linear) return std::clamp(t, 0.0f, 1.0f);
  // OutCubic is 8, so its index is 7: 7 / 3 = 2 is Cubic, and 7 % 3 = 1 is out. Both enums must
  // keep this order.
  const int index = static_cast<int>(ease) - 1;
  const auto family = static_cast<Family>(index / 3);
  if (index % 3 == 0) return In(family, t, overshoot);
  if (index % 3 == 1) return 1 - In(family, 1 - t, overshoot);
  overshoot *= 1.525f;  // Each half is half as tall, and is to swing out as far.
  return t < 0.5f ? In(family, 2 * t, overshoot) / 2 : 1 - In(family, 2 - 2 * t, overshoot) / 2;
}

float Curve::Evaluate(float time) const {
  if (keys.empty()) return std::clamp(time, 0.0f, 1.0f);
  if (time <= keys.front().x) return keys.front().y;
  if (time >= keys.back().x) return keys.back().y;

  // The first key later than `time`. The checks above keep it between 1 and the last index, so key
  // i - 1 exists.
  const auto i =
      static_cast<size_t>(std::ranges::upper_bound(keys, time, {}, [](Vec2 key) { return key.x; }) - keys.begin());
  // The slope between the keys on either side; an end key uses itself and its one neighbour.
  const auto slope = [&](size_t at) {
    const Vec2 span = keys[std::min(at + 1, keys.size() - 1)] - keys[at ? at - 1 : 0];
    return span.y / span.x;
  };
  const Vec2 span = keys[i] - keys[i - 1];
  const float t = (time - keys[i - 1].x) / span.x;
  // A cubic that meets both keys with their slopes. With two keys both slopes equal span.y /
  // span.x, and the terms reduce to span.y * t, a straight line.
  return keys[i - 1].y + span.y * t * t * (3 - 2 * t) + span.x * t * (1 - t) * (slope(i - 1) * (1 - t) - slope(i) * t);
}

void Read(Loader& loader, const Data& data, Curve& value) {
  value.keys.clear();
  if (data.IsScalar()) {
    Ease ease{};
    Read(loader, data, ease);
    // 1 / 32 is exact in a float, so the last of the 33 keys falls exactly on 1.
    for (float t = 0; t <= 1; t += 1 / 32.0f) value.keys.emplace_back(t, Evaluate(ease, t));
    return;
  }
  for (const auto& [time, height] : data.Entries()) {
    // Equal times would make a span of no width, by which Evaluate divides.
    if (!value.keys.empty() && time.AsFloat() <= value.keys.back().x) time.Fail("a curve's times must rise");
    value.keys.emplace_back(time.AsFloat(), height.AsFloat());
  }
}

}  // namespace engine

#pragma once

#include <glm/glm.hpp>

namespace engine {

/// x right, y up, smaller z nearer. Angles are degrees, anticlockwise.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Matrix = glm::mat4;

/// Not premultiplied; each channel 0 to 1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};

/// An upright rectangle.
struct Box {
  Vec2 min, max;

  static Box Around(Vec2 centre, Vec2 size) { return {centre - size * 0.5f, centre + size * 0.5f}; }
  Vec2 Size() const { return max - min; }
  Vec2 Centre() const { return (min + max) * 0.5f; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool Overlaps(const Box& o) const { return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y; }
  bool operator==(const Box&) const = default;
};

inline Vec2 Apply(const Matrix& m, Vec2 p) {
  return {m[0].x * p.x + m[1].x * p.y + m[3].x, m[0].y * p.x + m[1].y * p.y + m[3].y};
}

/// The upright box around a transformed one.
inline Box Apply(const Matrix& m, const Box& box) {
  const Vec2 a = Apply(m, box.min), b = Apply(m, box.max);
  const Vec2 c = Apply(m, Vec2{box.min.x, box.max.y}), d = Apply(m, Vec2{box.max.x, box.min.y});
  return {glm::min(glm::min(a, b), glm::min(c, d)), glm::max(glm::max(a, b), glm::max(c, d))};
}

/// Not clamped, so that easings may overshoot.
template <class T>
T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}
inline Color Lerp(const Color& from, const Color& to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

/// The same angle in [0, 360).
inline float WrapAngle(float degrees) {
  const float wrapped = degrees - 360 * glm::floor(degrees / 360);
  return wrapped < 360 ? wrapped : 0;
}

/// The shortest turn from one angle to another, in (-180, 180].
inline float ShortestTurn(float from, float to) {
  const float turn = WrapAngle(to - from);
  return turn > 180 ? turn - 360 : turn;
}

}  // namespace engine

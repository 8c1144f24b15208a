#pragma once

#include <GLES3/gl3.h>

#include <array>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/random.h"

namespace bench {

/// Many small sprites that drift and turn, bouncing off the window's edges. Lengths are window pixels.
struct Swarm {
  static constexpr int kCount = 10'000;
  static constexpr int kSide = 8;
  static constexpr int kWidth = 540;
  static constexpr int kHeight = 1080;
  static constexpr float kStep = 1.0f / 60;

  struct Member {
    engine::Vec2 position, velocity;
    float angle, spin;

    void Advance() {
      position += velocity * kStep;
      angle += spin * kStep;
      if (position.x < 0 || position.x > kWidth) velocity.x = -velocity.x;
      if (position.y < 0 || position.y > kHeight) velocity.y = -velocity.y;
    }
  };

  Swarm();
  /// Premultiplied and half clear.
  static std::array<uint8_t, kSide * kSide * 4> Texels();

  std::vector<Member> members;
};

/// Draws a swarm as directly as OpenGL allows, in the current context.
class BareSwarm {
 public:
  BareSwarm();
  void Frame(engine::Color background);

 private:
  struct Vertex {
    float x, y, u, v;
    uint32_t color;
  };

  Swarm swarm;
  std::vector<Vertex> vertices;
  GLuint program = 0, texture = 0, vertexArray = 0, vertexBuffer = 0;
};

}  // namespace bench

/*
 * Fills a swarm with scattered sprites and draws it with plain OpenGL calls. The constructor of
 * BareSwarm uploads the texture and the indices once, and Frame then moves the members, rebuilds
 * their corners on the CPU, uploads them and draws all in a single call. The constructor and Frame
 * must run with the same context current.
 */
#include "swarm.h"

#include "platform/gl/gl_graphics.h"

namespace bench {
namespace {

using engine::Vec2;

// 270 and 540 are half of kWidth and kHeight and must change with them: x = 540 becomes 540 / 270
// - 1 = 1, the right edge.
constexpr const char* kVertexSource = R"(#version 300 es
layout(location = 0) in vec4 positionAndUv;
layout(location = 1) in vec4 color;
out vec2 uv;
out vec4 tint;
void main() {
  gl_Position = vec4(positionAndUv.xy / vec2(270.0, 540.0) - 1.0, 0.0, 1.0);
  uv = positionAndUv.zw;
  tint = color;
})";

constexpr const char* kFragmentSource = R"(#version 300 es
precision highp float;
uniform sampler2D page;
in vec2 uv;
in vec4 tint;
out vec4 result;
void main() { result = texture(page, uv) * tint; })";

}  // namespace

Swarm::Swarm() {
  // The fixed seed gives each swarm the same start, so that runs can be compared.
  engine::Dice dice(1);
  const auto between = [&](float least, float most) { return dice.Range(least, most); };
  for (int i = 0; i < kCount; ++i) {
    members.push_back({{between(0, kWidth), between(0, kHeight)},
                       {between(-90, 90), between(-90, 90)},
                       between(0, 360),
                       between(-180, 180)});
  }
}

std::array<uint8_t, Swarm::kSide * Swarm::kSide * 4> Swarm::Texels() {
  std::array<uint8_t, kSide * kSide * 4> texels;
  for (int i = 0; i < kSide * kSide; ++i) {
    // Colours are premultiplied, so no channel may exceed the alpha: the largest here is 20 * 7 =
    // 140, below 160.
    texels[4 * i] = 20 * (i % kSide);
    texels[4 * i + 1] = 20 * (i / kSide);
    texels[4 * i + 2] = 80;
    texels[4 * i + 3] = 160;
  }
  return texels;
}

BareSwarm::BareSwarm() : vertices(4 * Swarm::kCount), program(platform::BuildProgram(kVertexSource, kFragmentSource)) {
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, Swarm::kSide, Swarm::kSide, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               Swarm::Texels().data());
  // The default filter expects mipmaps, and without them the texture would be incomplete, as there
  // is just one level.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);

  std::vector<GLushort> indices;
  for (int first = 0; first < 4 * Swarm::kCount; first += 4) {
    // Two triangles share a diagonal: the second sprite gives 4, 5, 6 and 4, 6, 7. The highest
    // index is 39,999, which fits 16 bits; above 16,384 sprites the indices would wrap.
    for (int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
  }
  GLuint indexBuffer = 0;
  glGenVertexArrays(1, &vertexArray);
  glGenBuffers(1, &vertexBuffer);
  glGenBuffers(1, &indexBuffer);
  // The vertex array records the index buffer and the attribute layout, so it is bound before
  // them, and Frame need not repeat them.
  glBindVertexArray(vertexArray);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLushort), indices.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
  glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                        reinterpret_cast<void*>(offsetof(Vertex, color)));
  glEnableVertexAttribArray(0);
  glEnableVertexAttribArray(1);
}

void BareSwarm::Frame(engine::Color background) {
  Vertex* vertex = vertices.data();
  for (Swarm::Member& member : swarm.members) {
    member.Advance();
    const float turn = glm::radians(member.angle);
    // Half-sides of the turned square. At angle 0 and position (100, 100) they are (4, 0) and (0,
    // 4), and the corners run from (96, 96) counterclockwise to (96, 104).
    const Vec2 right = Vec2(std::cos(turn), std::sin(turn)) * (Swarm::kSide / 2.0f), up(-right.y, right.x);
    const auto add = [&](Vec2 point, float u, float v) { *vertex++ = {point.x, point.y, u, v, 0xffffffff}; };
    add(member.position - right - up, 0, 0);
    add(member.position + right - up, 1, 0);
    add(member.position + right + up, 1, 1);
    add(member.position - right + up, 0, 1);
  }

  glViewport(0, 0, Swarm::kWidth, Swarm::kHeight);
  glClearColor(background.r, background.g, background.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glUseProgram(program);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture);
  glEnable(GL_BLEND);
  // The source factor is one because the texels already carry their alpha.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glBindVertexArray(vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(Vertex), vertices.data(), GL_STREAM_DRAW);
  glDrawElements(GL_TRIANGLES, 6 * Swarm::kCount, GL_UNSIGNED_SHORT, nullptr);
}

}  // namespace bench

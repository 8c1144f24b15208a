/*
 * Assembles the GLSL for a program key from a preamble, shared declarations and one body for
 * `main`. The preamble's defines fix how many textures `Texel` chooses between and how long
 * `values` is. The bodies rely on the names and helpers of the fragment head, and their uniforms
 * are the ones `GlGraphics` sends. Each body writes a premultiplied `result`, as the blending
 * expects.
 */
#include "platform/gl/shaders.h"

#include <fmt/format.h>

#include "engine/draw/frame.h"

namespace platform {
namespace {

using engine::Shader;

// Positions are window pixels counted from the lower left, and `pixelSize` is 2 divided by the
// window's size. `slot` is flat because it picks a texture and must not be interpolated.
constexpr const char* kVertex = R"(
layout(location = 0) in vec4 positionAndUv;
layout(location = 1) in vec4 vertexColor;
layout(location = 2) in float vertexSlot;
uniform vec2 pixelSize;
uniform mat3x2 toBounds;
out vec2 uv;
out vec4 tint;
flat out float slot;
out vec2 place;

void main() {
  gl_Position = vec4(positionAndUv.xy * pixelSize - 1.0, 0.0, 1.0);
  uv = positionAndUv.zw;
  tint = vertexColor;
  slot = vertexSlot;
  place = toBounds * vec3(positionAndUv.xy, 1.0);
}
)";

// Colours are premultiplied throughout. `place` runs from 0 to 1 across and up the renderer's bounds.
constexpr const char* kFragmentHead = R"(
precision highp float;
uniform sampler2D pages[4];
uniform vec4 values[VALUES];
uniform vec4 uvBox;
in vec2 uv;
in vec4 tint;
flat in float slot;
in vec2 place;
out vec4 result;

// The bias keeps the larger level until it would be shown at about half its size.
#define READ(page, at) texture(pages[page], at, -0.4)

vec4 Texel(vec2 at) {
#if SAMPLERS == 0
  return vec4(1.0);
#elif SAMPLERS == 1
  return READ(0, at);
#elif SAMPLERS == 2
  vec4 a = READ(0, at), b = READ(1, at);
  return slot < 0.5 ? a : b;
#else
  vec4 a = READ(0, at), b = READ(1, at), c = READ(2, at), d = READ(3, at);
  return slot < 1.5 ? (slot < 0.5 ? a : b) : (slot < 2.5 ? c : d);
#endif
}

vec4 Premultiplied(vec4 color) { return vec4(color.rgb * color.a, color.a); }
vec4 Lifted(vec4 color, float amount) { return vec4(mix(color.rgb, color.aaa, amount), color.a); }
// How much of this pixel lies inside a shape, from its distance to the edge.
float Inside(float distance) { return clamp(0.5 - distance / max(fwidth(distance), 1e-6), 0.0, 1.0); }
)";

constexpr const char* kPlain = "result = Texel(uv) * tint;";

// A discarded fragment leaves the stencil unmarked. The ones that remain write zero, which changes
// no colour under premultiplied blending.
constexpr const char* kMask = "if (Texel(uv).a < 0.5) discard; result = vec4(0.0);";

// Lifting mixes towards the pixel's own alpha, which is white at the same coverage, so clear
// pixels stay clear. At full strength an opaque 0.5 becomes 0.5 + 0.85 * 0.5 = 0.925.
constexpr const char* kBrighten = "result = Lifted(Texel(uv) * tint, 0.85 * min(values[0].x, 1.0));";

// A wide streak and a thinner one 0.2 behind it cross from the upper left to the lower right. At 0
// the wide one is centred on -0.25 and reaches -0.11; at 1 the thin one is centred on 1.1 and
// reaches back to 1.06. Both lie outside the 0 to 1 of the picture, so the effect starts and ends
// unseen.
constexpr const char* kShine = R"(
  float band = 0.7 * place.x + 0.3 * (1.0 - place.y) - mix(-0.25, 1.3, values[0].x);
  float light = 1.0 - smoothstep(0.04, 0.14, abs(band)) + 0.6 * (1.0 - smoothstep(0.01, 0.04, abs(band + 0.2)));
  result = Lifted(Texel(uv) * tint, 0.75 * light);
)";

// Samples alpha at eight points around the pixel, 45 degrees apart, to find how near the edge is.
// Points outside `uvBox` count as empty, so neighbours on the page do not matter and the picture's
// own border glows. If six of eight are opaque, the rim is 3 * (1 - 6/8) = 0.75 at full heat. The
// reach is a twentieth of the shorter side, within 3 to 12 texels.
constexpr const char* kBurn = R"(
  vec2 texels = vec2(textureSize(pages[0], 0));
  vec2 extent = (uvBox.zw - uvBox.xy) * texels;
  vec2 reach = clamp(0.05 * min(extent.x, extent.y), 3.0, 12.0) / texels;
  float around = 0.0;
  for (int i = 0; i < 8; ++i) {
    float turn = float(i) * 0.7854;
    vec2 at = uv + reach * vec2(cos(turn), sin(turn)) * (i % 2 == 0 ? 1.0 : 0.6);
    around += Texel(at).a * float(at == clamp(at, uvBox.xy, uvBox.zw));
  }
  vec4 color = Texel(uv) * tint;
  float heat = min(values[0].x, 1.0);
  float rim = min(1.0, 3.0 * (1.0 - around / 8.0)) * heat;
  vec3 warmed = min(color.rgb + vec3(0.10, 0.06, 0.0) * heat * color.a, color.aaa);
  result = vec4(mix(warmed, vec3(1.0, 0.82, 0.38) * color.a, rim), color.a);
)";

// The weights add up to 1, so the grey never exceeds alpha and stays validly premultiplied.
constexpr const char* kGrayscale = R"(
  vec4 color = Texel(uv) * tint;
  result = vec4(mix(color.rgb, vec3(dot(color.rgb, vec3(0.3, 0.59, 0.11))), min(values[0].x, 1.0)), color.a);
)";

// Lengths are heights of the bar. A gradient of 0 gives the fill one colour, which changes as it grows; 1 spreads the
// colours along it.
constexpr const char* kProgressBar = R"(
  float fill = clamp(values[0].x, 0.0, 1.0), border = values[3].x;
  vec2 halfSize = vec2(max(abs(values[4].x / values[4].y), 1.0), 1.0) * 0.5;
  vec2 point = (place * 2.0 - 1.0) * halfSize;
  float radius = clamp(values[2].x, 0.0, 0.5);
  vec2 corner = abs(point) - halfSize + radius;
  float edge = length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - radius;
  float along = 0.5 + 0.5 * point.x / (halfSize.x - border);
  vec4 filling = Premultiplied(mix(values[6], values[7], mix(fill, along, values[1].x)) * vec4(values[5].rgb, 1.0));
  float filled = Inside(edge + border) * Inside(along - fill) * float(fill > 0.0);
  result = mix(Premultiplied(values[8]), filling, filled) * Inside(edge) * tint.a;
)";

// Shows only the middle cell of a looping strip. With 10 cells and a value of 3, the visible part
// reads from 3 to 4 tenths of the strip; at 9.5 it wraps from the end to the start. The gradients
// come from the unwrapped `uv`, because the jump in `fract` would otherwise pick a tiny level
// along the seam. Scaling them by 0.75 sharpens about as much as the bias of -0.4 in `READ`.
constexpr const char* kScroll = R"(
  float cells = values[1].x;
  float below = (0.5 - place.y) * cells;
  vec2 at = vec2(uv.x, mix(uvBox.y, uvBox.w, fract((values[0].x + below + 0.5) / cells)));
  result = textureGrad(pages[0], at, 0.75 * dFdx(uv), 0.75 * dFdy(uv)) * tint * float(abs(below) <= 0.5);
)";

// Distance is measured in shares of the bounds, so the spot is an ellipse unless they are square.
// The radius in `values[1].x` must be above 0, as `smoothstep` is undefined for equal edges.
constexpr const char* kSpot = R"(
  float light = 1.0 - smoothstep(0.0, values[1].x, distance(place, values[0].xy));
  result = Lifted(Texel(uv) * tint, light);
)";

// The heights are packed four to a vector from `values[2]` on. Clamping to 0.9999 keeps `to` on
// the last one: with five heights x stops at 3.9996, so it mixes 3 and 4, and height 4 is
// `values[3][0]`. The stretch within half a step of `values[0].x` is red.
constexpr const char* kGraph = R"(
  float last = max(values[1].x - 1.0, 1.0);
  float x = clamp(place.x, 0.0, 0.9999) * last;
  int from = int(x), to = from + 1;
  float height = mix(values[2 + from / 4][from % 4], values[2 + to / 4][to % 4], fract(x));
  float line = Inside(abs(place.y - height) - 0.015) + 0.3 * Inside(place.y - height);
  vec3 ink = abs(x - values[0].x) < 0.5 ? vec3(0.85, 0.2, 0.2) : vec3(0.2, 0.7, 0.4);
  vec4 color = Texel(uv) * tint;
  result = vec4(mix(color.rgb, ink * color.a, min(line, 1.0)), color.a);
)";

const char* BodyOf(const ProgramKey& key) {
  // Comes first because a marking batch needs only the picture's shape, whatever its effect.
  if (key.marksStencil) return kMask;
  switch (key.shader) {
    case Shader::Plain:
    // One body is enough for these: a tint with alpha 0 adds to what lies beneath, and a tint
    // scaled as a whole fades.
    case Shader::Additive:
    case Shader::Fade:
      return kPlain;
    case Shader::Brighten:
      return kBrighten;
    case Shader::Shine:
      return kShine;
    case Shader::Burn:
      return kBurn;
    case Shader::Grayscale:
      return kGrayscale;
    case Shader::ProgressBar:
      return kProgressBar;
    case Shader::Scroll:
      return kScroll;
    case Shader::Spot:
      return kSpot;
    case Shader::Graph:
      return kGraph;
  }
  // Reached only by a value outside the listed cases.
  return kPlain;
}

// GLSL requires the version on the very first line, so nothing may be put before this. `VALUES`
// has to equal the count that `GlGraphics` uploads.
std::string Preamble(const ProgramKey& key) {
  return fmt::format("#version 300 es\n#define SAMPLERS {}\n#define VALUES {}\n", key.samplers,
                     engine::Effect::kMostValues);
}

}  // namespace

std::string VertexSource(const ProgramKey& key) { return Preamble(key) + kVertex; }

std::string FragmentSource(const ProgramKey& key) {
  return Preamble(key) + kFragmentHead + "void main() {\n" + BodyOf(key) + "\n}\n";
}

}  // namespace platform

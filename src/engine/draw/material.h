#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/base/enum_names.h"
#include "engine/base/math.h"

namespace engine {

class Data;
class Loader;

enum class Shader {
  Plain,
  Additive,     ///< Adds light.
  Brighten,     ///< "_B", 0 to 1, lifts the picture towards white.
  Fade,         ///< "_Alpha".
  Shine,        ///< "_P", 0 to 1, sweeps a band of light across.
  Burn,         ///< "_T", 0 to 1, kindles a warm glowing rim.
  Grayscale,    ///< "_GrayPhase", "_GlobalAlpha".
  ProgressBar,  ///< "_FillAmount", "_Gradient", "_Roundness", "_BorderSize", "_Size", "_MainColor", "_StartColor", ...
  Scroll,       ///< The picture is a wheel of "_Cells" cells, top down. The one at "_Offset" shows, in its middle.
  Spot,         ///< A pool of light of "_Radius" at "_MP", which runs from 0 to 1 across the picture and up it.
  Graph,        ///< A chart of up to 16 "points" from 0 to 1, with the one at "maxInd" marked.
};
ENUM_NAMES(Shader, Plain, Additive, Brighten, Fade, Shine, Burn, Grayscale, ProgressBar, Scroll, Spot, Graph)

/// A shader with its values. Every renderer has its own copy. As a field: `Shine`, or `{shader: Shine, _P: 0.5}`.
class Material {
 public:
  Material(Shader shader = Shader::Plain);

  Shader GetShader() const { return shader; }

  /// A property that the shader does not have throws.
  float GetFloat(std::string_view property) const;
  void SetFloat(std::string_view property, float value);
  void SetVector(std::string_view property, Vec4 value);
  void SetColor(std::string_view property, Color value);

  void SetFloats(std::string_view property, std::span<const float> list);

  /// For drawing: the properties in the order of the table in material.cpp. A list is its length, then four to a value.
  std::span<const Vec4> Values() const { return values; }

  bool operator==(const Material&) const = default;

 private:
  Shader shader;
  std::vector<Vec4> values;
};
void Read(Loader& loader, const Data& data, Material& value);

}  // namespace engine

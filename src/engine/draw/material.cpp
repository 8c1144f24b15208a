/*
 * Keeps a shader's properties as a flat run of `Vec4`s, whose layout comes from a single table.
 * Setting or getting by name finds the property's position among those of the same shader and
 * checks its kind, and throws when either does not fit. Reading from data builds the material from
 * its shader first and then sets the listed properties over the initial values.
 */
#include "engine/draw/material.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/binding/loader.h"

namespace engine {
namespace {

enum class Kind { Float, Vector, Color, List };

// Numbers left out of `initial` are 0. A new row shifts the position of those after it in the same
// shader, which its shader code must match. `ProgressBar` already has nine, as many as
// `Effect::kMostValues`.
struct Property {
  Shader shader;
  std::string_view name;
  Kind kind;
  float initial[4];
};

constexpr size_t kListLength = 16;

/// The shaders read their values in this order. A list must be the last of its shader.
constexpr Property kProperties[] = {
    {Shader::Brighten, "_B", Kind::Float, {0}},
    {Shader::Fade, "_Alpha", Kind::Float, {1}},
    {Shader::Shine, "_P", Kind::Float, {0}},
    {Shader::Burn, "_T", Kind::Float, {1}},
    {Shader::Grayscale, "_GrayPhase", Kind::Float, {1}},
    {Shader::Grayscale, "_GlobalAlpha", Kind::Float, {1}},
    {Shader::ProgressBar, "_FillAmount", Kind::Float, {1}},
    {Shader::ProgressBar, "_Gradient", Kind::Float, {0}},
    {Shader::ProgressBar, "_Roundness", Kind::Float, {0.5f}},
    {Shader::ProgressBar, "_BorderSize", Kind::Float, {0.15f}},
    {Shader::ProgressBar, "_Size", Kind::Vector, {8, 1}},
    {Shader::ProgressBar, "_MainColor", Kind::Color, {1, 1, 1, 1}},
    {Shader::ProgressBar, "_StartColor", Kind::Color, {1, 1, 1, 1}},
    {Shader::ProgressBar, "_EndColor", Kind::Color, {1, 1, 1, 1}},
    {Shader::ProgressBar, "_BackColor", Kind::Color, {0, 0, 0, 1}},
    {Shader::Scroll, "_Offset", Kind::Float, {0}},
    {Shader::Scroll, "_Cells", Kind::Float, {1}},
    {Shader::Spot, "_MP", Kind::Vector, {0.5f, 0.5f}},
    {Shader::Spot, "_Radius", Kind::Float, {0.2f}},
    {Shader::Graph, "maxInd", Kind::Float, {0}},
    {Shader::Graph, "points", Kind::List, {0}},
};

struct Slot {
  size_t index;
  Kind kind;
};

// Counts only the properties of this shader, so `_Cells` is 1 for `Scroll` wherever its rows stand
// in the table. A list counts as one here though it takes several values, which is why it has to
// be the last.
std::optional<Slot> FindSlot(Shader shader, std::string_view name) {
  size_t index = 0;
  for (const Property& property : kProperties) {
    if (property.shader != shader) continue;
    if (property.name == name) return Slot{index, property.kind};
    ++index;
  }
  return std::nullopt;
}

std::string Lacks(Shader shader, std::string_view name) {
  return fmt::format("The shader {} has no property \"{}\"", EnumName(shader), name);
}

size_t IndexOf(Shader shader, std::string_view name, Kind kind) {
  const auto slot = FindSlot(shader, name);
  if (!slot) throw Error(Lacks(shader, name));
  if (slot->kind != kind) throw Error(Lacks(shader, name) + " of that type");
  return slot->index;
}

template <class T>
T ReadAs(Loader& loader, const Data& data) {
  T value{};
  Read(loader, data, value);
  return value;
}

// Looks the name up before setting it, so that an unknown one is reported at its key in the data.
// The setter is chosen by the table's kind, so its own check of the kind holds.
void ReadProperty(Loader& loader, const Data& key, const Data& data, Material& material) {
  const std::string& name = key.Text();
  const auto slot = FindSlot(material.GetShader(), name);
  if (!slot) key.Fail(Lacks(material.GetShader(), name));
  switch (slot->kind) {
    case Kind::Float:
      return material.SetFloat(name, ReadAs<float>(loader, data));
    case Kind::Vector:
      // Only two numbers are read for a vector; the other two become 0.
      return material.SetVector(name, Vec4(ReadAs<Vec2>(loader, data), 0, 0));
    case Kind::Color:
      return material.SetColor(name, ReadAs<Color>(loader, data));
    case Kind::List:
      return material.SetFloats(name, ReadAs<std::vector<float>>(loader, data));
  }
}

}  // namespace

// A shader without rows, such as `Plain`, gets no values, so every property name throws. `Graph`
// gets six: `maxInd`, the length of `points`, and four that hold its 16 numbers.
Material::Material(Shader shader) : shader(shader) {
  for (const auto& [owner, name, kind, initial] : kProperties) {
    if (owner != shader) continue;
    values.emplace_back(initial[0], initial[1], initial[2], initial[3]);
    if (kind == Kind::List) values.resize(values.size() + kListLength / 4, Vec4(0));
  }
}

float Material::GetFloat(std::string_view property) const { return values[IndexOf(shader, property, Kind::Float)].x; }

void Material::SetFloat(std::string_view property, float value) {
  values[IndexOf(shader, property, Kind::Float)].x = value;
}

void Material::SetVector(std::string_view property, Vec4 value) {
  values[IndexOf(shader, property, Kind::Vector)] = value;
}

void Material::SetColor(std::string_view property, Color value) {
  values[IndexOf(shader, property, Kind::Color)] = {value.r, value.g, value.b, value.a};
}

// The length goes in the first value and the numbers follow, four to a value: number 6 lands in
// `values[index + 2][2]`. A shorter list leaves the older numbers beyond its end in place, and the
// length marks where it stops.
void Material::SetFloats(std::string_view property, std::span<const float> list) {
  const size_t index = IndexOf(shader, property, Kind::List);
  Require(list.size() <= kListLength, "A material's list holds at most 16 numbers");
  values[index].x = static_cast<float>(list.size());
  for (size_t i = 0; i < list.size(); ++i) values[index + 1 + i / 4][i % 4] = list[i];
}

void Read(Loader& loader, const Data& data, Material& value) {
  if (!data.IsMap()) {
    value = ReadAs<Shader>(loader, data);
    return;
  }
  // Must come before the loop: assigning a shader replaces the whole material, and the properties
  // are looked up by that shader. It also means that properties not listed return to their initial
  // values.
  value = ReadAs<Shader>(loader, data["shader"]);
  for (const auto& [key, property] : data.Entries()) {
    if (key.Text() != "shader") ReadProperty(loader, key, property, value);
  }
}

}  // namespace engine

#pragma once

#include <compare>
#include <string>

#include "engine/draw/material.h"

namespace platform {

/// Picks a shader program. There is one for each need, because a software device pays for every branch of a general
/// one.
struct ProgramKey {
  engine::Shader shader = engine::Shader::Plain;
  /// How many textures it chooses from: 0, 1, 2 or 4.
  int samplers = 1;
  bool marksStencil = false;

  auto operator<=>(const ProgramKey&) const = default;
};

/// The attributes are, by location: position and uv, colour, slot.
std::string VertexSource(const ProgramKey& key);
std::string FragmentSource(const ProgramKey& key);

}  // namespace platform

#pragma once

#include <string>

#include "bake/sound/samples.h"
#include "engine/data/data.h"

namespace bake {

/// An entry of audio/voices.yaml, which explains the fields.
struct Voice {
  float pitch, range, pace, throat, breath, tremor;

  static Voice Parse(const engine::Data& data);
  std::string Text() const;
};

/// A line as if heard through a wall: its rhythm, vowels and tune, but no words.
Signal RenderMurmur(const Voice& voice, const std::string& line);

}  // namespace bake

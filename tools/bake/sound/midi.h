#pragma once

#include <span>
#include <string>
#include <string_view>

#include "bake/sound/samples.h"

namespace bake {

struct Note {
  double start, length;  ///< Seconds.
  int key, velocity;
};

/// A MIDI file of notes on one General MIDI instrument, counted from 0.
std::string WriteMidi(int program, std::span<const Note> notes);

/// Seconds to the end of a MIDI file's last beat, rests included.
double MidiLength(std::string_view midi);

/// Plays a MIDI file through the soundfont, in stereo, with the ring of the last notes.
Signal RenderMidi(std::string_view midi, int rate);

}  // namespace bake

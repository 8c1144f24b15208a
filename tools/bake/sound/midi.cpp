/*
 * Writes notes as a MIDI file, measures how long such a file plays, and has fluidsynth render one
 * to samples. Writing and measuring work on bytes in memory; rendering passes through files in a
 * scratch folder. The reader knows just enough of the format to step over events and pick up
 * changes of tempo.
 */
#include "bake/sound/midi.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <ranges>
#include <utility>

#include "bake/files.h"
#include "bake/sound/command.h"
#include "engine/base/error.h"

namespace bake {
namespace {

constexpr const char* kSoundfont = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";

// The low four bits of these channel messages hold the channel; left at zero, they mean the first.
constexpr int kNoteOff = 0x80, kNoteOn = 0x90, kProgramChange = 0xc0, kChannelPressure = 0xd0;
constexpr int kSystemExclusive = 0xf0, kMeta = 0xff;
constexpr int kEndOfTrack = 0x2f, kSetTempo = 0x51;
constexpr uint32_t kDefaultTempo = 500'000;  ///< Microseconds to a quarter note.

// The highest byte comes first: 500 in two bytes is 01 f4.
std::string BigEndian(uint32_t value, int size) {
  std::string bytes;
  while (size-- > 0) bytes += char(value >> 8 * size);
  return bytes;
}

// Seven bits to a byte, highest first, with the top bit set on all but the last. 500 is 3 * 128 +
// 116, which gives 83 74.
std::string VariableLength(uint32_t value) {
  std::string bytes(1, char(value & 0x7f));
  while (value >>= 7) bytes.insert(bytes.begin(), char(value | 0x80));
  return bytes;
}

// A view that shrinks from the front as it is read. It owns nothing, so the bytes must outlive it.
struct Reader {
  std::string_view rest;

  Reader Take(size_t size) {
    engine::Require(size <= rest.size(), "the MIDI file is cut short");
    return {std::exchange(rest, rest.substr(size)).substr(0, size)};
  }
  uint32_t Number(int size) {
    uint32_t value = 0;
    for (const char byte : Take(size).rest) value = value << 8 | uint8_t(byte);
    return value;
  }
  uint32_t VariableLength() {
    for (uint32_t value = 0;;) {
      const uint32_t byte = Number(1);
      value = value << 7 | (byte & 0x7f);
      if (byte < 0x80) return value;
    }
  }
};

/// Returns the tick on which the track ends, and notes its changes of tempo by tick.
uint32_t ScanTrack(Reader track, std::map<uint32_t, uint32_t>& tempos) {
  uint32_t tick = 0, status = 0;
  while (!track.rest.empty()) {
    tick += track.VariableLength();
    // A byte below 0x80 is already data: the event then repeats the last status, and the byte is
    // left for the code below.
    if (track.rest.empty() || uint8_t(track.rest.front()) >= 0x80) status = track.Number(1);
    if (status == kMeta) {
      const uint32_t kind = track.Number(1);
      // Taken whole whatever its kind, so unknown events are stepped over by their length.
      Reader body = track.Take(track.VariableLength());
      if (kind == kSetTempo) tempos[tick] = body.Number(3);
    } else if (status >= kSystemExclusive) {
      track.Take(track.VariableLength());
    } else {
      const uint32_t kind = status & 0xf0;
      // These two kinds carry one data byte, the other channel messages two.
      track.Take(kind == kProgramChange || kind == kChannelPressure ? 1 : 2);
    }
  }
  return tick;
}

}  // namespace

std::string WriteMidi(int program, std::span<const Note> notes) {
  constexpr int kTicksPerQuarter = 500;  // A millisecond each, at the default tempo.
  // Sorts the events by tick and keeps those of the same tick in the order they were added, so the
  // program is chosen before a note at 0 starts.
  std::multimap<uint32_t, std::string> events{{0, {char(kProgramChange), char(program)}}};
  for (const Note& note : notes) {
    // Seconds times 1000 are ticks here: a note at 1.5 s starts on tick 1500.
    events.emplace(note.start * 1000, std::string{char(kNoteOn), char(note.key), char(note.velocity)});
    events.emplace((note.start + note.length) * 1000, std::string{char(kNoteOff), char(note.key), 0});
  }
  // Added last at the latest tick, so it follows everything else. Without notes it lands on tick
  // 0.
  events.emplace(events.rbegin()->first, std::string{char(kMeta), kEndOfTrack, 0});

  std::string track;
  uint32_t now = 0;
  // The file stores the distance from the event before, not the tick itself.
  for (const auto& [tick, bytes] : events) track += VariableLength(tick - std::exchange(now, tick)) + bytes;
  const std::string header = BigEndian(0, 2) + BigEndian(1, 2) + BigEndian(kTicksPerQuarter, 2);
  return "MThd" + BigEndian(header.size(), 4) + header + "MTrk" + BigEndian(track.size(), 4) + track;
}

double MidiLength(std::string_view midi) {
  Reader file{midi};
  // Skips the chunk's name, its length, the format and the number of tracks, 4 + 4 + 2 + 2 bytes.
  file.Take(12);
  const uint32_t ticksPerQuarter = file.Number(2);
  // Holds until a track sets its own tempo at tick 0, which replaces it. The tracks share this
  // map, since a tempo in one applies to the others.
  std::map<uint32_t, uint32_t> tempos{{0, kDefaultTempo}};
  uint32_t end = 0;
  while (!file.rest.empty()) {
    file.Take(4);
    end = std::max(end, ScanTrack(file.Take(file.Number(4)), tempos));
  }
  // abc2midi ends a track a few ticks late, which would make a loop limp.
  end -= end % std::max(ticksPerQuarter / 4, 1u);

  double microseconds = 0;
  // Goes backwards, each tempo lasting until the one after it. With 480 ticks to a quarter, an end
  // at 1920 and a change from 500000 to 250000 at 960, that is 0.5 s plus 1 s. Changes at or after
  // the end count for nothing.
  for (const auto& [from, tempo] : tempos | std::views::reverse) {
    if (from < end) microseconds += double(std::exchange(end, from) - from) * tempo / ticksPerQuarter;
  }
  return microseconds / 1e6;
}

Signal RenderMidi(std::string_view midi, int rate) {
  engine::Require(std::filesystem::exists(kSoundfont), std::string(kSoundfont) + " is not installed");
  const ScratchFolder scratch;
  WriteFile(scratch / "in.mid", midi);
  // Unpacking only the instruments that play saves seconds. The empty command file stands in for the user's own.
  RunCommand({"fluidsynth", "-niq",
              "-f",         "/dev/null",
              "-o",         "synth.dynamic-sample-loading=1",
              "-C",         "0",
              "-z",         "4096",
              "-r",         std::to_string(rate),
              "-T",         "raw",
              "-O",         "float",
              "-F",         scratch / "out.raw",
              kSoundfont,   scratch / "in.mid"});

  const std::string bytes = ReadFile(scratch / "out.raw");
  // Two channels, their samples taking turns. The division drops an incomplete sample at the end.
  Signal signal{rate, 2, std::vector<float>(bytes.size() / sizeof(float))};
  std::memcpy(signal.samples.data(), bytes.data(), signal.samples.size() * sizeof(float));
  return signal;
}

}  // namespace bake

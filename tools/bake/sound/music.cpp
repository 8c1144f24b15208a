#include "bake/sound/music.h"

#include <fmt/format.h>

#include <cstdlib>

#include "bake/files.h"
#include "bake/sound/command.h"
#include "bake/sound/midi.h"
#include "engine/base/error.h"

namespace bake {
namespace {

constexpr int kRate = 32000;
/// Of the loudest three seconds, in dB: well under the effects.
constexpr float kLoudness = -30;

/// abc2midi exits with 0 whatever it finds. It prints "Error in line-char 5-4 : Unrecognized character: ?".
void ThrowFirstError(const std::string& report, const std::string& path) {
  const size_t start = report.find("Error");
  if (start == std::string::npos) return;
  const std::string error = report.substr(start, report.find('\n', start) - start);
  constexpr std::string_view kPrefix = "Error in line-char ";
  const int line = error.starts_with(kPrefix) ? std::atoi(error.c_str() + kPrefix.size()) : 1;
  throw engine::ContentError(fmt::format("{}:{}:{}", path, line, error.substr(error.find(':') + 1)));
}

}  // namespace

Signal RenderMusic(const std::string& abc, const std::string& path) {
  const ScratchFolder scratch;
  WriteFile(scratch / "tune.abc", abc);
  ThrowFirstError(RunCommand({"abc2midi", scratch / "tune.abc", "-o", scratch / "tune.mid"}), path);
  engine::Require(std::filesystem::exists(scratch / "tune.mid"), "there is no tune in it");
  const std::string midi = ReadFile(scratch / "tune.mid");

  Signal music = RenderMidi(midi, kRate);
  // The line may also be the first or the last, with no newline after it.
  if (("\n" + abc + "\n").find("\n%once\n") != std::string::npos) {
    music.Trim();
  } else {
    music.Fold(MidiLength(midi));
  }
  music.Normalize(kLoudness, 3);
  return music;
}

}  // namespace bake

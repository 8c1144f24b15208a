/*
 * Renders sounds from short recipes and tunes, then checks the samples or the error text. Effects
 * are parsed under the name a.yaml and music under a.abc, so messages can be matched by file and
 * line. Pitch and timing are measured on the samples themselves.
 */
#include <gtest/gtest.h>

#include "bake/sound/effect.h"
#include "bake/sound/music.h"
#include "engine/base/error.h"

namespace bake {
namespace {

Signal Effect(const std::string& recipe) { return RenderEffect(Recipe::Parse(engine::ParseYaml(recipe, "a.yaml"))); }

// Lets exceptions other than engine::Error through, which fails the test.
template <class Work>
std::string ErrorOf(Work work) {
  try {
    work();
  } catch (const engine::Error& error) {
    return error.what();
  }
  return "no error";
}

TEST(SoundBake, AMistakeInARecipeGivesItsLineAndWord) {
  const std::pair<const char*, const char*> cases[] = {{"sin 440 1", "sin"},
                                                       {"sine 440", "a length"},
                                                       {"sine H4 1", "H4"},
                                                       {"sine 440> 1", "\"\""},
                                                       {"sine 440 1 gian=2", "gian"},
                                                       {"sine 440 nan", "nan"},
                                                       {"sine 440 all", "only a loop"},
                                                       {"noise 1 tremolo=6", "6x0.02"},
                                                       {"gm128 C4 1", "128"}};
  for (const auto& [layer, word] : cases) {
    const std::string error = ErrorOf([&] { Effect(std::string("- noise 0.1\n- ") + layer); });
    EXPECT_TRUE(error.starts_with("a.yaml:2: ") && error.find(word) != std::string::npos) << layer << ": " << error;
  }
  // Silence belongs to the sound as a whole, so this message carries no line.
  EXPECT_EQ(ErrorOf([] { Effect("sine 440 1 gain=0"); }), "it makes no sound");
}

TEST(SoundBake, NotesComeInTuneAndInTime) {
  const Signal sound = Effect("sine A4/Bb3 0.5 every=1 at=0.5 env=1");
  const auto cyclesFrom = [&](double seconds) {
    int cycles = 0;
    // Counts upward zero crossings in half a second, one per cycle: 440 Hz gives 220. Starting one
    // past the first sample keeps i - 1 inside the window.
    for (size_t i = sound.Count(seconds) + 1; i < sound.Count(seconds + 0.5); ++i) {
      cycles += sound.samples.at(i - 1) < 0 && sound.samples.at(i) >= 0;
    }
    return cycles;
  };
  EXPECT_EQ(cyclesFrom(0), 0);
  EXPECT_NEAR(cyclesFrom(0.5), 440 / 2, 1);
  EXPECT_EQ(cyclesFrom(1), 0);
  EXPECT_NEAR(cyclesFrom(1.5), 233 / 2, 1);
}

TEST(SoundBake, MusicLoopsOnItsLastBarLineWithItsTailAtTheStart) {
  // Two seconds, then four at half the tempo; the first bar is a rest, and the last note is cut by the bar line.
  const std::string head = "X:1\nM:4/4\nL:1/4\nQ:1/4=120\n%%MIDI program 46\n", tune = "K:C\nz4|[Q:1/4=60]z3c|\n";
  const auto opening = [](Signal music) {
    music.samples.resize(music.Count(0.1));
    return music.Peak();
  };
  const Signal loop = RenderMusic(head + tune, "a.abc");
  EXPECT_NEAR(loop.samples.size(), loop.Count(6), loop.Count(0.002));
  // The tune opens with a rest, so sound in the first tenth of a second is the tail of the last
  // note, wrapped round; %once leaves it out.
  EXPECT_GT(opening(loop), 0.002);
  EXPECT_LT(opening(RenderMusic(head + "%once\n" + tune, "a.abc")), 0.0001);
  EXPECT_LT(opening(RenderMusic(head + tune + "%once", "a.abc")), 0.0001) << "the last line ends the file";

  EXPECT_EQ(ErrorOf([&] { RenderMusic(head + "K:C\nab?cd|\n", "a.abc"); }), "a.abc:7: Unrecognized character: ?");
}

}  // namespace
}  // namespace bake

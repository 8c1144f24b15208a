/*
 * Turns a line of text into speech-like sound without words. The text is cut into syllables, each
 * with a mouth shape, a stress and perhaps a punctuation mark. RenderMurmur walks them phrase by
 * phrase and tells one Throat which poses to hold, and the Throat appends samples to its signal.
 * Both draw from the same Noise, seeded with the line, so the same voice and line repeat the same
 * draws, while an added or moved draw changes what follows it.
 */
#include "bake/sound/murmur.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace bake {
namespace {

constexpr int kRate = 16000;
/// Of the loudest third of a second, in dB: over the music, under the effects.
constexpr float kLoudness = -20;

/// The two lowest resonances of a man's mouth, in Hz.
struct Mouth {
  float first, second;
};
constexpr std::string_view kVowels = "aeiouy";
// In the order of kVowels, because AddWord uses a letter's position there as the index here.
constexpr std::array<Mouth, 6> kOpen{{{700, 1200}, {520, 1700}, {370, 1950}, {510, 900}, {390, 950}, {400, 1750}}};
constexpr Mouth kShut{250, 1050};

struct Syllable {
  Mouth mouth;
  bool startsWord;
  bool isStressed = false;
  char mark = 0;  ///< The punctuation after it.
};

/// Without its tags, in lower case. Anything outside ASCII is a space.
std::string PlainText(std::string_view line) {
  std::string plain;
  bool inTag = false;
  for (const unsigned char c : line) {
    if (c == '<' || c == '>') {
      inTag = c == '<';
    } else if (!inTag && c != '\'') {
      // Each byte of a UTF-8 character becomes its own space, so an accented letter splits its
      // word. A digit becomes a vowel and so is voiced: "42" turns into "oo", one syllable.
      plain += c >= 0x80 ? ' ' : std::isdigit(c) ? 'o' : char(std::tolower(c));
    }
  }
  return plain;
}

void AddWord(std::vector<Syllable>& syllables, std::string_view word) {
  const size_t first = syllables.size();
  // "make" loses its e and has one syllable, while "the" is too short for the rule and "table"
  // keeps its e as a second syllable.
  const bool hasSilentE = word.size() > 3 && word.ends_with('e') && !word.ends_with("le");
  bool afterVowel = false;
  for (const char letter : word.substr(0, word.size() - hasSilentE)) {
    const size_t vowel = kVowels.find(letter);
    // A run of vowels is one syllable with the mouth of its first letter, so "rain" sounds as a
    // single a.
    if (vowel != kVowels.npos && !afterVowel) syllables.push_back({kOpen[vowel], syllables.size() == first});
    afterVowel = vowel != kVowels.npos;
  }
  if (syllables.size() == first) syllables.push_back({kShut, true});
  syllables[first].isStressed = word.size() > 3;
}

std::vector<Syllable> Syllables(std::string_view line) {
  std::vector<Syllable> syllables;
  std::string word;
  // The added full stop flushes the last word and marks the last syllable if nothing else has.
  // RenderMurmur relies on that mark, since it dereferences the result of its search.
  for (const char c : PlainText(line) + ".") {
    if (std::isalpha(c)) {
      word += c;
      continue;
    }
    if (!word.empty()) AddWord(syllables, std::exchange(word, {}));
    // The first mark wins, so "what?!" is a question. Marks before the first word are dropped.
    if (!syllables.empty() && !syllables.back().mark && std::string_view(".,;:!?").find(c) != std::string_view::npos) {
      syllables.back().mark = c;
    }
  }
  if (syllables.empty()) syllables.push_back({kShut, true, true, '.'});
  return syllables;
}

/// A buzz through two resonances. It glides towards each pose that it is given.
class Throat {
 public:
  struct Pose {
    Mouth mouth;
    float tone;  ///< Parts of the voice's range above its pitch.
    float volume;
  };

  Throat(const Voice& voice, Noise& noise) : voice(voice), noise(noise) {
    muffle.Tune(1900 * voice.throat, 0.6f, kRate);
  }

  void Hold(const Pose& aim, float seconds) {
    constexpr int kBlock = 16;  // A millisecond.
    for (int block = 0; block < seconds * kRate / kBlock; ++block) {
      // A pose is an aim that short syllables don't quite reach. Each block closes 1/18 of the
      // gap, so a glide from 250 to 700 Hz is at about 539 Hz after 18 blocks.
      now.mouth.first += (aim.mouth.first - now.mouth.first) / 18;
      now.mouth.second += (aim.mouth.second - now.mouth.second) / 24;
      now.tone += (aim.tone - now.tone) / 50;
      first.Tune(now.mouth.first * voice.throat, 4, kRate);
      second.Tune(now.mouth.second * voice.throat, 7, kRate);
      // In semitones. Time comes from the samples made so far, so the 6 Hz wave runs on unbroken
      // from one Hold to the next.
      const float quaver = voice.tremor * std::sin(kTau * 6 * sound.samples.size() / kRate) + 0.15f * noise.Next();
      // Cycles per sample. Pitch 100 with range 12 and tone 0.5 is six semitones up, about 141 Hz.
      const float step = voice.pitch * std::exp2((now.tone * voice.range + quaver) / 12) / kRate;

      for (int i = 0; i < kBlock; ++i) {
        // Volume moves with each sample, not each block, because steps in it would click.
        now.volume += (aim.volume - now.volume) / (0.012f * kRate);
        // Wraps the phase to stay within the 0 to 1 that Saw expects.
        phase += step - (phase + step >= 1);
        const float buzz = Saw(phase, step) + voice.breath * noise.Next();
        const auto chest = first.Run(buzz);
        sound.samples.push_back(now.volume * muffle.Run(chest.band + 0.25f * chest.low + second.Run(buzz).band).low);
      }
    }
  }

  Signal sound{kRate};

 private:
  const Voice& voice;
  Noise& noise;
  Pose now{kShut, 0, 0};
  Filter first, second, muffle;
  float phase = 0;
};

/// Where the tone goes on the last syllable before a mark, and the pause after it, in syllables.
std::pair<float, float> Cadence(char mark) {
  if (mark == '?') return {1.3f, 1.7f};
  if (mark == '!') return {-0.2f, 1.5f};
  if (mark == '.') return {-0.9f, 1.7f};
  return {0.3f, 0.8f};
}

}  // namespace

Voice Voice::Parse(const engine::Data& data) {
  data.AllowOnly({"pitch", "range", "pace", "throat", "breath", "tremor"});
  const auto read = [&](const char* key, float min, float max) {
    const float value = data[key].AsFloat();
    // The negated test also refuses NaN. The minimum of pace keeps the divisions in RenderMurmur
    // away from zero.
    if (!(value >= min && value <= max)) data[key].Fail(fmt::format("{} must be from {} to {}", key, min, max));
    return value;
  };
  return {read("pitch", 50, 600),  read("range", 0, 12), read("pace", 2, 12),
          read("throat", 0.5f, 2), read("breath", 0, 1), read("tremor", 0, 2)};
}

std::string Voice::Text() const { return fmt::format("{} {} {} {} {} {}", pitch, range, pace, throat, breath, tremor); }

Signal RenderMurmur(const Voice& voice, const std::string& line) {
  Noise noise(line);
  Throat throat(voice, noise);
  const std::vector<Syllable> syllables = Syllables(line);
  for (auto phrase = syllables.begin(); phrase != syllables.end();) {
    const auto last = std::find_if(phrase, syllables.end(), [](const Syllable& each) { return each.mark; });
    const auto [finalTone, pause] = Cadence(last->mark);
    const float excitement = last->mark == '!' ? 0.5f : 0;

    for (auto at = phrase; at <= last; ++at) {
      // A phrase starts high and sinks as the breath runs out.
      const float sinking = 0.3f - 0.6f * float(at - phrase) / float(last - phrase + 1);
      const float tone = sinking + excitement + (at->isStressed ? 0.45f : 0) + 0.25f * noise.Next();
      const float volume = at->isStressed ? 1 : 0.72f;
      const float weight = at == last ? 1.6f : at->isStressed ? 1.15f : 0.85f;
      // The weight stretches the open parts but not the closure: at pace 5 an unstressed syllable
      // takes 0.056 s shut and about 0.122 s open.
      const float seconds = weight * (1 + 0.12f * noise.Next()) / voice.pace;
      // About half of the words start from a nearly silent closure, like a hard consonant. The &&
      // draws a number at the start of a word only.
      throat.Hold({kShut, tone, at->startsWord && noise.Next() > 0 ? 0.04f : 0.3f}, 0.28f / voice.pace);
      throat.Hold({at->mouth, tone, volume}, seconds * 0.36f);
      throat.Hold({at->mouth, at == last ? finalTone : tone - 0.15f, volume * 0.75f}, seconds * 0.36f);
    }
    throat.Hold({kShut, finalTone, 0.25f}, 0.04f);
    throat.Hold({kShut, 0, 0}, pause / voice.pace);
    phrase = last + 1;
  }
  throat.sound.Trim();
  throat.sound.Normalize(kLoudness, 0.33);
  return std::move(throat.sound);
}

}  // namespace bake

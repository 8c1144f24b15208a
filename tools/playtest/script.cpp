/*
 * Parses walkthrough files into nested `Line`s. `Read` takes a file line by line, `ParseLine`
 * splits off the steps after a colon, and `ParseStep` sorts the words of one step. A played file
 * is read at once and becomes the body of its `play` line, so a missing one fails before the game
 * starts.
 */
#include "playtest/script.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace playtest {
namespace {

constexpr int kDeepestPlay = 8;

Line ParseStep(const std::string& text, const std::string& place) {
  Line line{.place = place};
  std::istringstream words(text);
  words >> line.verb;
  std::string* clause = nullptr;
  for (std::string word; words >> word;) {
    // From here on, words go to the clause until another begins, while `every` and `times` still
    // take their numbers. `tap Door until Hall every 2` gives the word Door, the condition Hall
    // and 2 seconds.
    if (word == "if" || word == "until") {
      clause = word == "if" ? &line.only : &line.until;
    } else if (word == "every" && words >> word) {
      line.every = ParseNumber(word);
    } else if (word == "times" && words >> word) {
      line.times = static_cast<int>(ParseNumber(word));
    } else if (clause) {
      *clause += (clause->empty() ? "" : " ") + word;
    } else {
      line.words.push_back(word);
    }
  }
  return line;
}

Line ParseLine(const std::string& text, const std::string& place) try {
  const size_t colon = text.starts_with("way ") || text.starts_with("within ") ? text.find(": ") : std::string::npos;
  Line line = ParseStep(text.substr(0, colon), place);
  if (colon != std::string::npos) {
    for (const std::string& step : Split(text.substr(colon + 2), ";")) line.body.push_back(ParseStep(step, place));
  }
  return line;
} catch (const Failure& failure) {
  throw Failure(place + ": " + failure.what());
}

std::vector<Line> Read(const std::filesystem::path& file, int depth) {
  std::ifstream stream(file);
  if (!stream) throw Failure(file.string() + ": the file cannot be read");
  // The first file has depth 0, so plays may nest eight deep; a file that plays itself would
  // otherwise recurse without end.
  if (depth > kDeepestPlay) throw Failure(file.string() + ": it plays itself");

  std::vector<Line> lines;
  int number = 0;
  for (std::string text; std::getline(stream, text);) {
    // The number rises for blank and comment lines too, so that `place` matches the line in the
    // file.
    Line line = ParseLine(text.substr(0, text.find('#')), file.filename().string() + ":" + std::to_string(++number));
    if (line.verb.empty()) continue;
    if (line.verb == "play") line.body = Read(file.parent_path() / line.Word(0), depth + 1);
    // The goal stays last in `lines` while its steps go into its body, so a run of indented lines
    // all joins it.
    const bool isInGoal = text.starts_with(' ') && !lines.empty() && lines.back().verb == "goal";
    (isInGoal ? lines.back().body : lines).push_back(std::move(line));
  }
  return lines;
}

}  // namespace

const std::string& Line::Word(size_t index) const {
  if (index >= words.size()) throw Failure("\"" + verb + "\" needs more words");
  return words[index];
}

float Line::Number(size_t index) const { return ParseNumber(Word(index)); }

std::vector<Line> ReadWalkthrough(const std::filesystem::path& file) { return Read(file, 0); }

float ParseNumber(const std::string& text) {
  float number = 0;
  const char* end = text.data() + text.size();
  // `from_chars` accepts no leading plus, so it is stepped over. The whole text has to be used up:
  // `3s` is refused.
  const auto result = std::from_chars(text.data() + text.starts_with('+'), end, number);
  if (result.ec != std::errc() || result.ptr != end) throw Failure("\"" + text + "\" is not a number");
  return number;
}

std::vector<std::string> Split(const std::string& text, const std::string& separator) {
  std::vector<std::string> pieces;
  size_t start = 0;
  for (size_t end; (end = text.find(separator, start)) != std::string::npos; start = end + separator.size()) {
    pieces.push_back(text.substr(start, end - start));
  }
  // The rest is added even when empty, so there is always at least one piece: `a;b;` gives a, b
  // and an empty one.
  pieces.push_back(text.substr(start));
  return pieces;
}

}  // namespace playtest

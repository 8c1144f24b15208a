#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace playtest {

/// Ends a walkthrough.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// One line of a walkthrough. See tests/walkthroughs/README.md.
struct Line {
  /// These throw a `Failure` for a word that is missing or no number.
  const std::string& Word(size_t index) const;
  float Number(size_t index) const;

  std::string place;  ///< "file:line".
  std::string verb;
  std::vector<std::string> words;
  std::string only, until;
  float every = 3;
  int times = 1;
  /// The steps of a goal, of a `way` or of a `within`; the lines of a played file.
  std::vector<Line> body;
};

std::vector<Line> ReadWalkthrough(const std::filesystem::path& file);

float ParseNumber(const std::string& text);
std::vector<std::string> Split(const std::string& text, const std::string& separator);

}  // namespace playtest

/*
 * Reads the command line into one `Options`, then plays the named walkthroughs in turn, each on a
 * `Device` of its own, so that one failure does not keep the later files from being played. All
 * arguments are read before the first file is played, so an option applies to every file, wherever
 * it stands. The exit status is 2 for a bad command line, and otherwise tells whether any
 * walkthrough failed.
 */
#include <iostream>
#include <span>

#include "playtest/walkthrough.h"

namespace {

using namespace playtest;

constexpr const char* kUsage = R"(Usage: playtest [options] FILE...
Plays walkthroughs, each from a new installation unless a data folder is given.
  --data-dir DIR     where the save is kept
  --settings FILE    overrides entries of the settings
  --seed N           of the game's chance and of the random input
  --language CODE    the system's language
  --fps N            frames a second; 60 unless said
  --shots DIR        save a picture of every screen, dialog and mini-game met
  --restarts         kill the game after every find
  --monkey EVENTS    mix in that many random events
  --verbose          print the steps and the game's log
)";

std::vector<std::string> ReadArguments(std::span<char*> arguments, Options& options) {
  std::vector<std::string> files;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string word = arguments[i];
    // Moves the loop's own index on, so that a value is not read again as an option or a file: in
    // `--fps 30 a.txt`, 30 is taken here and the loop goes on with a.txt.
    const auto value = [&]() -> std::string {
      if (++i == arguments.size()) throw Failure(word + " needs a value");
      return arguments[i];
    };
    const auto count = [&](int least) {
      const float number = ParseNumber(value());
      // Checked before the cast, since converting a float that does not fit an int is undefined.
      // The cast drops fractions: 2.9 becomes 2.
      if (number < least || number > 1e7f) throw Failure(word + " is out of range");
      return static_cast<int>(number);
    };
    // clang-format off
    if (word == "--data-dir") options.dataDir = value();
    else if (word == "--settings") options.settings = value();
    else if (word == "--seed") options.seed = count(0);
    else if (word == "--language") options.language = value();
    else if (word == "--fps") options.framesPerSecond = count(1);
    else if (word == "--shots") options.shots = value();
    else if (word == "--restarts") options.restarts = true;
    else if (word == "--monkey") options.monkeyEvents = count(0);
    else if (word == "--verbose") options.verbose = true;
    else if (word.starts_with('-')) throw Failure("Unknown option " + word);
    else files.push_back(word);
    // clang-format on
  }
  if (files.empty()) throw Failure("Name a walkthrough");
  return files;
}

void Play(const std::string& file, const Options& options) {
  const std::vector<Line> lines = ReadWalkthrough(file);
  Device device(options);
  try {
    Walkthrough(device).Play(lines);
  } catch (const Failure&) {
    // The log and the picture have to be taken here, while `device` still exists; it is destroyed
    // when the exception leaves this function.
    std::cout << device.RecentLog();
    device.Shot("failure");
    throw;
  }
  std::cout << fmt::format("{}: passed, in {:.0f} s of play\n", file, device.Now());
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  std::vector<std::string> files;
  try {
    files = ReadArguments({argv + 1, argv + argc}, options);
  } catch (const Failure& failure) {
    std::cerr << failure.what() << '\n' << kUsage;
    return 2;
  }

  int status = EXIT_SUCCESS;
  for (const std::string& file : files) {
    try {
      Play(file, options);
    } catch (const std::exception& error) {
      std::cout << file << ": FAILED at " << error.what() << '\n';
      status = EXIT_FAILURE;
    }
  }
  return status;
}

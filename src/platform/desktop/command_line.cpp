/*
 * Turns the arguments into a CommandLine, and gives up at the first one that is unknown or lacks
 * its value.
 */
#include "platform/desktop/command_line.h"

namespace platform {

CommandLine CommandLine::Parse(std::span<const char* const> arguments) {
  CommandLine line;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string option = arguments[i];
    if (option == "--help") {
      line.wish = Wish::Help;
    } else if (option == "--version") {
      line.wish = Wish::Version;
    } else if (option == "--data-dir" || option == "--settings") {
      // Steps on to the value, testing for the end before reading it; an empty value counts as
      // missing.
      if (++i == arguments.size() || !*arguments[i]) return {Wish::Unclear, option + " needs a value"};
      (option == "--data-dir" ? line.dataDir : line.settingsFile) = arguments[i];
    } else {
      return {Wish::Unclear, "Unknown option " + option};
    }
  }
  return line;
}

}  // namespace platform

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace core {

struct DialogsMessageSplitter {
  /// Pages of whole sentences, each of at most `maxCharacters` unless one sentence is longer. A '/' outside a tag marks
  /// another place to break, and is dropped.
  static std::vector<std::string> SplitMessageCustom(std::string_view message, int maxCharacters);

  /// The pages that a bubble shows: the message itself if it is short enough, else the above, made fit to stand alone.
  /// None starts with a space or with the end of the sentence before, and a tag that spans pages holds on each.
  static std::vector<std::string> Pages(std::string_view message, int maxCharacters);
};

}  // namespace core

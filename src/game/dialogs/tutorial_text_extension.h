#pragma once

#include "core/narrative/location_text.h"
#include "game/game_base.h"

namespace game {

struct TutorialTextExtension {
  static constexpr const char* OPEN_BRACKET_REPLACER = "<b><color=#aa0000ff>";
  static constexpr const char* CLOSE_BRACKET_REPLACER = "</color></b>";

  /// In the selected language, with the words in [square brackets] bold and dark red.
  static std::string ConvertToTutorialText(const LocalizedString& data) {
    std::string marked;
    for (const char byte : LocationTextExtensions::Value(data)) {
      if (byte == '[') {
        marked += OPEN_BRACKET_REPLACER;
      } else if (byte == ']') {
        marked += CLOSE_BRACKET_REPLACER;
      } else {
        marked += byte;
      }
    }
    return marked;
  }
};

}  // namespace game

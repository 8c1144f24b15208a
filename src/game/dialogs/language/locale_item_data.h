#pragma once

#include "game/game_base.h"

namespace game {

/// One language of a list to choose from.
struct LocaleItemData {
  LocaleItemData(std::string localeCode, std::string localeName, int index, std::string localeNameLocalized)
      : localeName(std::move(localeName)),
        localeNameLocalized(std::move(localeNameLocalized)),
        localeCode(std::move(localeCode)),
        index(index) {}

  std::string ToString() const { return fmt::format("Locale: {}, code: {}, index: {}", localeName, localeCode, index); }

  /// In the language itself.
  std::string localeName;
  std::string localeNameLocalized;
  std::string localeCode;
  /// In `Locale::Available`.
  int index;
  Callback<const LocaleItemData&> OnClickedAction;
};

}  // namespace game

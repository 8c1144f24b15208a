#pragma once

#include "engine/text/localized_string.h"
#include "game/game_base.h"

namespace game {

/// The lines that code puts on the screen, and that belong to no location. They are in `ui/general.texts.yaml`.
struct GameGeneralTexts {
  LocalizedString lastItemUIText = LocalizedString::Named("lastItemUIText");
  LocalizedString noConnectionText = LocalizedString::Named("noConnectionText");
  LocalizedString locationLoadingErrorText = LocalizedString::Named("locationLoadingErrorText");
  LocalizedString restoringText = LocalizedString::Named("restoringText");
  LocalizedString restoredSuccessText = LocalizedString::Named("restoredSuccessText");
  LocalizedString restoredFailedText = LocalizedString::Named("restoredFailedText");
  LocalizedString linkFailedText = LocalizedString::Named("linkFailedText");
};

}  // namespace game

#pragma once

#include <map>

#include "engine/text/font.h"
#include "game/game_base.h"

namespace game {

/// A font for each language. As a field: `{en: heading, es: plain}`.
struct LocalizedLabelFont {
  static void Describe(Type<LocalizedLabelFont>& type);

  std::map<std::string, Font> byLocaleCode;
};

using FontEvent = Event<Font>;

/// Hands out the selected language's font when it is enabled, and again at each change of language. A language that has
/// none leaves the labels as they are.
///
///     LocalizeLabelFontEvent: {font: {en: heading, es: plain}, OnUpdateAsset: Label.SetFont}
class LocalizeLabelFontEvent : public Behaviour {
 public:
  static void Describe(Type<LocalizeLabelFontEvent>& type);

  LocalizedLabelFont font;
  FontEvent OnUpdateAsset;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void Announce();
};

}  // namespace game

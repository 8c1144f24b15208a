/*
 * Reads a font for each language code and passes the selected language's font to the listeners of
 * OnUpdateAsset.
 */
#include "game/dialogs/language/localize_label_font_event.h"

#include "engine/text/locale.h"

namespace game {

void LocalizedLabelFont::Describe(Type<LocalizedLabelFont>& type) {
  // The keys are language codes and not fixed field names, so each is checked against the
  // available languages, and a mistyped one is reported at the key itself.
  type.OtherFields([](LocalizedLabelFont& fonts, Loader& loader, const Data& code, const Data& font) {
    if (std::ranges::count(Locale::Available(), code.Text(), &LocaleInfo::code) == 0) {
      code.Fail(fmt::format("\"{}\" is not one of the languages", code.Text()));
    }
    Read(loader, font, fonts.byLocaleCode[code.Text()]);
  });
}

void LocalizeLabelFontEvent::Describe(Type<LocalizeLabelFontEvent>& type) {
  type.Required("font", &LocalizeLabelFontEvent::font).Field("OnUpdateAsset", &LocalizeLabelFontEvent::OnUpdateAsset);
}
REGISTER_COMPONENT(LocalizeLabelFontEvent);

void LocalizeLabelFontEvent::OnEnabled() {
  Locale::OnChanged().Add(this, [this](const LocaleInfo&) { Announce(); });
  // The language may have changed while this was disabled and not subscribed, so the font is
  // handed out without waiting for a change.
  Announce();
}

void LocalizeLabelFontEvent::OnDisabled() {
  // Locale may be gone before this is disabled.
  if (Locale::Exists()) Locale::OnChanged().Remove(this);
}

void LocalizeLabelFontEvent::Announce() {
  const auto entry = font.byLocaleCode.find(Locale::Selected().code);
  if (entry != font.byLocaleCode.end()) OnUpdateAsset.Invoke(entry->second);
}

}  // namespace game

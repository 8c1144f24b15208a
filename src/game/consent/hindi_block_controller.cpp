/*
 * Serves the two parts of the Hindi text: one class chooses the block that fits the company's
 * name, the other converts fixed words for the legacy font. The name itself is never converted
 * here.
 */
#include "game/consent/hindi_block_controller.h"

#include "engine/text/utf8.h"
#include "game/consent/unicode_to_kruti.h"
#include "game/consent/user_consent_settings.h"

namespace game {

void HindiBlockController::Describe(Type<HindiBlockController>& type) {
  type.Required("shortCompanyNameBlock", &HindiBlockController::shortCompanyNameBlock);
  type.Required("longCompanyNameBlock", &HindiBlockController::longCompanyNameBlock);
  type.Required("shortCompanyNameTextView", &HindiBlockController::shortCompanyNameTextView);
  type.Required("longCompanyNameTextView", &HindiBlockController::longCompanyNameTextView);
}
REGISTER_COMPONENT(HindiBlockController);

// Scene files know a component by its capital.
using HindiGlyph = hindiGlyph;
REGISTER_COMPONENT(HindiGlyph);

void HindiBlockController::SetCompanyName(const std::string& companyName) {
  // Counts characters, not bytes, since a Devanagari letter takes three bytes. A name of exactly
  // the limit is already long.
  const bool isLong = utf8::Length(companyName) >= kLongCompanyName;
  (isLong ? longCompanyNameTextView : shortCompanyNameTextView)->SetText(companyName);
  // Both blocks are set on each call, so a later name of another length swaps them correctly.
  longCompanyNameBlock->SetActive(isLong);
  shortCompanyNameBlock->SetActive(!isLong);
}

void hindiGlyph::OnFirstFrame() {
  const auto font = UserConsentSettings::LegacyHindiFont();
  // Without a legacy font the label keeps its own font and its Unicode words.
  if (!font) return;
  const auto label = node->Get<Label>();
  label->font = *font;
  // Runs once, on the words present at the first frame; words set later are not converted.
  label->SetText(UnicodeToKruti::Convert(label->Text()));
}

}  // namespace game

/*
 * Fills the window from one set of contents, fits the fonts to the script and connects the three
 * buttons. The words go in first and the script is dealt with after, because the Hindi path reads
 * the labels back to convert them. Hindi also swaps the plain description for a block laid out by
 * hand, while Thai changes only font and size.
 */
#include "game/consent/gdpr_window_controller.h"

#include "game/consent/unicode_to_kruti.h"
#include "game/consent/user_consent_settings.h"
#include "game/social/social_network_manager.h"

namespace game {
namespace {

constexpr float kThaiSize = 80;
constexpr float kThaiDescriptionSize = 120;

}  // namespace

void GDPRWindowController::Describe(Type<GDPRWindowController>& type) {
  using Self = GDPRWindowController;
  type.Required("header", &Self::header).Required("description", &Self::description);
  type.Required("terms", &Self::terms).Required("privacy", &Self::privacy).Required("accept", &Self::accept);
  type.Required("acceptButton", &Self::_acceptButton).Required("termsButton", &Self::_termsButton);
  type.Required("privacyButton", &Self::_privacyButton);
  type.Field("defaultFont", &Self::defaultFont)
      .Required("thaiFont", &Self::thaiFont)
      .Required("hindiFont", &Self::hindiFont);
  type.Required("hindiBlockController", &Self::hindiBlockController).Required("logoImage", &Self::logoImage);
  type.Field("isoIosText", &Self::isoIosText);
  // Looked up once on loading, so that it is known before Initialize chooses between the two Hindi
  // fonts.
  type.AfterLoad([](Self& self) { self.hindiFontChankaya = UserConsentSettings::LegacyHindiFont(); });
}
REGISTER_COMPONENT(GDPRWindowController);

void GDPRWindowController::Initialize(Action onAccept, const Contents& contents) {
  logoImage->sprite = contents.companyLogo;
  header->SetText(contents.headerText);
  description->SetText(contents.mainText);
  terms->SetText(contents.termsButton);
  privacy->SetText(contents.privacyButton);
  accept->SetText(contents.accept);

  // Hindi is tested first, so it wins if both flags are set.
  if (contents.isHindi) {
    SetUpHindi(contents.companyName);
  } else if (contents.isThai) {
    SetUpThai();
  } else {
    for (const Ref<Label>& label : {header, description, terms, privacy, accept}) label->font = defaultFont;
  }
  if (contents.goesOverflow) description->wrap = false;

  AddOnClickListener(std::move(onAccept));
  // The link is copied into the handler: `contents` is only borrowed for this call, and the click
  // comes later.
  _termsButton->onClick.Add(this, [link = contents.linkTerms] { SocialNetworkManager::OpenUrl(link); });
  _privacyButton->onClick.Add(this, [link = contents.linkPrivacy] { SocialNetworkManager::OpenUrl(link); });
#ifndef NDEBUG
  if (isoIosText) isoIosText->node->SetActive(false);
#endif
}

void GDPRWindowController::SetUpHindi(const std::string& companyName) {
  // The description is not in this list, since its node is hidden below and the block takes its
  // place.
  for (const Ref<Label>& label : {header, terms, privacy, accept}) {
    label->font = hindiFontChankaya.value_or(hindiFont);
    // Only the legacy font needs converted codes. In the Unicode font they would show as Latin
    // letters and signs, and without the conversion the legacy font could not draw the words.
    if (hindiFontChankaya) label->SetText(UnicodeToKruti::Convert(label->Text()));
  }
  description->node->SetActive(false);
  hindiBlockController->node->SetActive(true);
  hindiBlockController->SetCompanyName(companyName);
}

void GDPRWindowController::SetUpThai() {
  for (const Ref<Label>& label : {header, description, terms, privacy, accept}) {
    label->font = thaiFont;
    // Compares references, not words: the one label that is the description gets 120, the other
    // four get 80.
    label->size = label == description ? kThaiDescriptionSize : kThaiSize;
  }
}

}  // namespace game

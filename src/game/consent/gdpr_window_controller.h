#pragma once

#include "game/consent/hindi_block_controller.h"

namespace game {

/// The publisher's window: a logo, a few words, two links and a button to accept them.
class GDPRWindowController : public Behaviour {
 public:
  struct Contents {
    std::string headerText;
    std::string mainText;
    std::string termsButton;
    std::string privacyButton;
    std::string linkTerms;
    std::string linkPrivacy;
    std::string accept;
    bool isHindi = false;
    /// `mainText` is not to be wrapped.
    bool goesOverflow = false;
    bool isThai = false;
    std::string companyName;
    Sprite companyLogo;
    /// Not shown.
    std::string iso;
  };

  static void Describe(Type<GDPRWindowController>& type);

  void Initialize(Action onAccept, const Contents& contents);
  void AddOnClickListener(Action action) { _acceptButton->onClick.Add(std::move(action)); }

 private:
  void SetUpHindi(const std::string& companyName);
  void SetUpThai();

  Ref<Label> header;
  Ref<Label> description;
  Ref<Label> terms;
  Ref<Label> privacy;
  Ref<Label> accept;
  Ref<Button> _acceptButton;
  Ref<Button> _termsButton;
  Ref<Button> _privacyButton;
  Font defaultFont;
  Font thaiFont;
  /// The legacy font, if the settings name one; otherwise Hindi is drawn from Unicode in `hindiFont`.
  std::optional<Font> hindiFontChankaya;
  Font hindiFont;
  Ref<HindiBlockController> hindiBlockController;
  Ref<Image> logoImage;
  Ref<Label> isoIosText;
};

}  // namespace game

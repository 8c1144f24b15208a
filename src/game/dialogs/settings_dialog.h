#pragma once

#include "core/purchases/purchaser.h"
#include "engine/services/ad_consent.h"
#include "engine/text/label.h"
#include "game/dialogs/dialog_on_wire.h"
#include "game/startup/game_general_texts.h"
#include "game/widgets/check_box.h"

namespace game {

/// Language, the three sound switches, privacy, the game's pages, and the way to restore purchases.
class SettingsDialog : public DialogOnWire {
 public:
  static void Describe(Type<SettingsDialog>& type);
  void Construct(AdConsent& consent, Purchaser& purchaser, GameGeneralTexts& textData);

  using DialogOnWire::Show;
  void Show(Action onClosed) override;

  /// Makes way for the language dialog, and does not come back.
  void localeClicked();
  void ShowPrivacyPolicy();
  void AdsConsentClicked();
  void FacebookFollowClicked();
  void InstagramFollowClicked();
  void RestorePurchases();

  Ref<Label> localeName;
  Ref<CheckBox> musicCheck, sfxCheck, voiceOverCheck;
  Ref<Node> restoreButton, privacyButton, privacyButtonForAndroid;
  /// Hidden where the advertising provider needs no consent.
  Ref<Node> privacyConsentButton;
  Ref<Node> restoreToast;
  Ref<Label> restoreToastLabel;

 private:
  Routine Restore();

  AdConsent* _consent = nullptr;
  Purchaser* _purchaser = nullptr;
  const GameGeneralTexts* _textData = nullptr;
  bool isRestoring = false;
};

}  // namespace game

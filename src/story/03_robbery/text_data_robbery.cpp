/*
 * Binds the robbery texts to their names, on top of those that LocationTextsData binds, and checks
 * the one list whose length matters here.
 */
#include "story/03_robbery/text_data_robbery.h"

namespace story::robbery {

void TextData_Robbery::Describe(Type<TextData_Robbery>& type) {
  using Self = TextData_Robbery;
  type.Base<LocationTextsData>();
  type.Required("SheriffEntersStore", &Self::SheriffEntersStore);
  type.Required("CalculatorMinigame", &Self::CalculatorMinigame).Required("SafeMinigame", &Self::SafeMinigame);
  type.Required("FingerprintZoom", &Self::FingerprintZoom);
  type.Required("FingerprintClickTexts", &Self::FingerprintClickTexts);
  type.Required("WilkinsAndSheriffDialog", &Self::WilkinsAndSheriffDialog);
  // Bound through Field, unlike the other texts here, which are all Required.
  type.Field("WilkinsRepeats", &Self::WilkinsRepeats);
  type.Required("SheriffAndMssPetersonClueDialog", &Self::SheriffAndMssPetersonClueDialog);
  type.Required("FingerprintKit", &Self::FingerprintKit).Required("Fingerprint", &Self::Fingerprint);
  type.Required("LockPick", &Self::LockPick).Required("Stone", &Self::Stone);
  // The two thoughts are shown in turn, so one line is too few; longer lists pass. The lengths of
  // the dialogs are not checked here.
  type.Check([](Self& self) { Require(self.FingerprintClickTexts.size() >= 2, "the print needs two lines"); });
}
REGISTER_COMPONENT(TextData_Robbery);

}  // namespace story::robbery

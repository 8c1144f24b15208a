/*
 * Activation only lets one frame pass, whatever its arguments, and the two handlers called by the
 * scene just set their flags.
 */
#include "story/06_forensic/item_clue_forensic.h"

namespace story::forensic {

void ItemClue_Forensic::Describe(Type<ItemClue_Forensic>& type) {
  using Self = ItemClue_Forensic;
  type.Base<ItemClue>().Handler("OnEmailSent", &Self::OnEmailSent).Handler("OnInboxTabClosed", &Self::OnInboxTabClosed);
}
REGISTER_COMPONENT(ItemClue_Forensic);

Routine ItemClue_Forensic::HandleActivation(bool, bool, float) { co_await NextFrame(); }

}  // namespace story::forensic

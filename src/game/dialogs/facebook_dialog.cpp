/*
 * Registers the buttons' handlers by name, and declares the need for SocialNetworkManager, whose
 * static methods two of them call.
 */
#include "game/dialogs/facebook_dialog.h"

namespace game {

void FacebookDialog::Describe(Type<FacebookDialog>& type) {
  type.Base<DialogOnWire>().Needs<SocialNetworkManager>();
  type.Handler("OnFacebookClicked", &FacebookDialog::OnFacebookClicked);
  type.Handler("OnInstagramClicked", &FacebookDialog::OnInstagramClicked);
  type.Handler("OnTikTokClicked", &FacebookDialog::OnTikTokClicked);
}
REGISTER_COMPONENT(FacebookDialog);

}  // namespace game

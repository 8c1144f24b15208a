#pragma once

#include "game/dialogs/dialog_on_wire.h"
#include "game/social/social_network_manager.h"

namespace game {

/// Invites the player to the game's pages. It stays open, so that they can visit more than one.
class FacebookDialog : public DialogOnWire {
 public:
  static void Describe(Type<FacebookDialog>& type);

  void OnFacebookClicked() { SocialNetworkManager::OpenFacebookPage(); }
  void OnInstagramClicked() { SocialNetworkManager::OpenInstagramPage(); }
  /// The videos page is not offered.
  void OnTikTokClicked() {}
};

}  // namespace game

#include "game/social/social_network_manager.h"

#include "engine/app/engine.h"
#include "engine/content/instantiate.h"
#include "game/dialogs/dialogs_manager.h"

namespace game {

REGISTER_COMPONENT(SocialNetworkManager);

void SocialNetworkManager::OpenUrl(const std::string& url) {
  if (Engine::GetSystem().OpenLink(url)) return;
  Log::Warning("Could not open {}", url);
  const GameGeneralTexts fallback;
  const std::string text = (generalTexts ? *generalTexts : fallback).linkFailedText.Get();
  if (DialogsManager::IsReady()) {
    DialogsManager::ShowInfoPanel(text, true);
  } else {
    ShowNoteBeforeDialogs(text);
  }
}

// The window of terms comes before the application's dialogs do. Its links answer with the same note, made here and
// gone when it is closed or when the scene ends; a second failure while it is up takes the new text. It stands at the
// bottom edge, below the window, where it covers neither the window's title nor its buttons.
void SocialNetworkManager::ShowNoteBeforeDialogs(const std::string& text) {
  if (!looseNote) {
    const Ref<Node> node = Instantiate(Template::Named(DialogsManager::INFO_PANEL_POPUP));
    looseNote = node->Get<PopupInfoPanel>();
  }
  looseNote->ShowPanel(true, text, true, {looseNote, [note = looseNote] { note->node->Destroy(); }});
}

const GameConfig& SocialNetworkManager::Config() {
  Require(gameConfig != nullptr, "The scene has no SocialNetworkManager");
  return *gameConfig;
}

}  // namespace game

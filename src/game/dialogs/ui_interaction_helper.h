#pragma once

#include "core/helpers.h"
#include "game/dialogs/dialogs_manager.h"

namespace game {

/// Lets the locations use the info panel without knowing the dialogs.
class UIInteractionHelper : public IUIInteractionHelper {
 public:
  void ShowInfoPopupPanel(const std::string& infoText, bool enableCloseButtonAtStart, Action OnClosed) override {
    const auto closed = [OnClosed](Ref<PopupInfoPanel>) { OnClosed(); };
    DialogsManager::ShowInfoPanel(infoText, enableCloseButtonAtStart,
                                  DialogsManager::DialogCallback<PopupInfoPanel>::Unowned(closed));
  }
  void HideInfoPanel() override { DialogsManager::HideInfoPanel(); }

  /// Does nothing, and never calls back: the effect is `IUI_FXHelper`'s.
  void ShowAddResourceEffect(int /*addedHintsCount*/, ResourceType, Action /*onFxFinished*/) {}
};

}  // namespace game

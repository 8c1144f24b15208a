#pragma once

#include "game/dialogs/part_completed_dialog.h"

namespace game {

/// Leads to the store page of Dalvo's other game.
class DalvoPromoDialog : public PartCompletedDialog {
 public:
  static void Describe(Type<DalvoPromoDialog>& type);
  void Construct(GameConfig& gameConfig) { _gameConfig = &gameConfig; }

  using DialogOnWire::Show;
  void Show(Action onClosed) override;
  void GooglePlayBtnClicked() { OpenStore("GooglePlayBtnClicked", _gameConfig->GooglePlay_DALVO_StoreLink); }
  void AppStoreBtnClicked() { OpenStore("AppStoreBtnClicked", _gameConfig->AppStore_DALVO_Link); }

  /// Each store's buttons. This build shows the first kind.
  std::vector<Ref<Node>> itemsToEnableForAndroid, itemsToEnableForIOS;

 private:
  void OpenStore(const std::string& action, const std::string& link);

  const GameConfig* _gameConfig = nullptr;
};

}  // namespace game

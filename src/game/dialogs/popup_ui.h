#pragma once

#include "game/game_base.h"

namespace game {

/// What `DialogsManager` needs of anything that it shows.
class IPopupUI {
 public:
  virtual ~IPopupUI() = default;
  /// `OnPopupClosed` runs once, when it has closed.
  virtual void Show(Action OnPopupClosed) = 0;
  virtual void Show(bool isBottom, Action OnPopupClosed) = 0;
  virtual void Hide() = 0;
};

}  // namespace game

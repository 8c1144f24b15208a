#pragma once

#include "core/config/game_config.h"
#include "game/dialogs/dialog_on_wire.h"
#include "game/dialogs/rate_star.h"

namespace game {

/// Asks for a rating. Closing it records nothing, so the question will come again.
class RateDialog : public DialogOnWire {
 public:
  static void Describe(Type<RateDialog>& type);
  void Construct(GameConfig& gameConfig) { _gameConfig = &gameConfig; }

  using DialogOnWire::Show;
  void Show(Action onClosed) override;
  void RateClicked();

  /// Left to right; by default all of those below it.
  std::vector<Ref<RateStar>> stars;

 protected:
  void OnShowAnimationFinished() override;

 private:
  const GameConfig* _gameConfig = nullptr;
};

}  // namespace game

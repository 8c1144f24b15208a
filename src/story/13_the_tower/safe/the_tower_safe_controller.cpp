/*
 * Judges a list of sliders after each release and plays the win animation once all of them report
 * their solution stop. Skip and restart come from the mini-game's buttons or by handler name, and
 * are passed on to each slider present.
 */
#include "story/13_the_tower/safe/the_tower_safe_controller.h"

#include "location/mini_game/mini_game_ui.h"

namespace story::tower {

void TheTowerSafeController::Describe(Type<TheTowerSafeController>& type) {
  using Self = TheTowerSafeController;
  type.Required("_minigame", &Self::_minigame).Field("_items", &Self::_items);
  type.Field("_itemPlacedSound", &Self::_itemPlacedSound);
  type.Handler("Skip", &Self::Skip).Handler("Restart", &Self::Restart);
}
REGISTER_COMPONENT(TheTowerSafeController);

void TheTowerSafeController::OnFirstFrame() {
  const Ref<MiniGameUI> ui = _minigame->node->Get<MiniGameUI>();
  ui->OnSkipClicked.Add(this, &TheTowerSafeController::Skip);
  ui->OnRestartClicked.Add(this, &TheTowerSafeController::Restart);
}

void TheTowerSafeController::CheckForWin() {
  if (_itemPlacedSound) _itemPlacedSound->PlayClip();
  // An empty slot fails the test here, whereas Skip and Restart pass over it.
  const bool isOpen = std::ranges::all_of(_items, [](const auto& item) { return item && item->IsInCorrectPlace(); });
  if (isOpen) _minigame->PlayMiniGameWinAnimation({}, true);
}

void TheTowerSafeController::Skip() {
  for (const auto& item : _items) {
    if (item) item->Skip();
  }
  // The win is played directly, because a skipped slider keeps its old index and CheckForWin could
  // still find it wrong.
  _minigame->PlayMiniGameWinAnimation({}, true);
}

void TheTowerSafeController::Restart() {
  for (const auto& item : _items) {
    if (item) item->Restart();
  }
}

}  // namespace story::tower

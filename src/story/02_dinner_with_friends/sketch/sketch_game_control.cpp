/*
 * Links the drawing game to the mini-game's buttons and to the hidden object. The first frame
 * builds the board, then a win leads to `Finish`, and the restart and skip buttons to a reset and
 * to `Skip`.
 */
#include "story/02_dinner_with_friends/sketch/sketch_game_control.h"

namespace story::dinner_with_friends {

void SketchGameControl::Describe(Type<SketchGameControl>& type) {
  using Self = SketchGameControl;
  type.Required("sketchGame", &Self::sketchGame).Required("miniGame", &Self::miniGame);
  type.Required("miniGameUI", &Self::miniGameUI).Required("nineCollect", &Self::nineCollect);
}
REGISTER_COMPONENT(SketchGameControl);

void SketchGameControl::OnFirstFrame() {
  sketchGame->Init();
  sketchGame->OnGameFinished.Add(this, &SketchGameControl::Finish);
  miniGameUI->OnRestartClicked.Add(sketchGame, [game = sketchGame] { game->ResetGame(); });
  miniGameUI->OnSkipClicked.Add(this, [this] { StartRoutine(Skip()); });
}

void SketchGameControl::Finish() {
  sketchGame->EnableInteraction(false);
  // May run again for a drawing that stays a 9; an object already found isn't brought back.
  if (!nineCollect->IsCurrentlyFound()) nineCollect->node->SetActive(true);
}

Routine SketchGameControl::Skip() {
  miniGame->EnableMiniGameInteraction(false);
  miniGame->EnableCloseGameBlocker(true);
  // The wait covers the whole drawing, and `Finish` runs within it, so the object appears before
  // the mini-game's controls return.
  co_await sketchGame->Skip();
  miniGame->EnableMiniGameInteraction(true);
  miniGame->EnableCloseGameBlocker(false);
}

}  // namespace story::dinner_with_friends

/*
 * Runs a grid of lights whose state lives in the sprites themselves: a light is on while its
 * renderer is enabled. A tap flips one cell and then compares the whole board with the solution,
 * and a full match opens the box. Once it is open, taps, restart and skip do nothing.
 */
#include "story/14_gates/box_control.h"

namespace story::gates {

void BoxRow::Describe(Type<BoxRow>& type) { type.Required("_row", &BoxRow::_row); }

void BoxControl::Describe(Type<BoxControl>& type) {
  using Self = BoxControl;
  type.Required("_minigame", &Self::_minigame).Required("_board", &Self::_board);
  type.Required("_unlockImage", &Self::_unlockImage);
  type.Bool("IsOpen", &Self::IsOpen);
  type.Check([](const Self& self) {
    // The loops and lookups use fixed bounds of three, so a smaller board would be read out of
    // range.
    Require(self._board.size() == kSize, "the box has three rows");
    for (const auto& row : self._board) Require(row._row.size() == kSize, "a row of the box has three lights");
  });
}
REGISTER_COMPONENT(BoxControl);

void BoxControl::OnFirstFrame() {
  for (int i = 0; i < kSize; ++i) {
    for (int j = 0; j < kSize; ++j) {
      const auto& cell = _board.at(i)._row.at(j);
      // A light is switched on and off again and again, so its tap never finishes it for good.
      cell->SetDisableInteractionAtFinish(false);
      // i and j are captured by value, so each callback keeps its own cell after the loop moves
      // on.
      cell->OnActionFinishedCallback.Add(this, [this, i, j] { Clicked(i, j); });
    }
  }
  _minigame->UI()->OnRestartClicked.Add(this, &BoxControl::Restart);
  _minigame->UI()->OnSkipClicked.Add(this, &BoxControl::Skip);
}

bool BoxControl::IsLit(int i, int j) const {
  const auto& sr = _board.at(i)._row.at(j)->node->Get<SpriteRenderer>();
  return sr && sr->IsEnabled();
}

void BoxControl::SetLit(int i, int j, bool lit) {
  if (const auto sr = _board.at(i)._row.at(j)->node->Get<SpriteRenderer>()) sr->SetEnabled(lit);
}

void BoxControl::Clicked(int i, int j) {
  if (isOpen) return;
  SetLit(i, j, !IsLit(i, j));
  Check();
}

void BoxControl::Check() {
  for (int i = 0; i < kSize; ++i) {
    for (int j = 0; j < kSize; ++j) {
      // Dark cells count as well: the middle of the first row and all of the second must be lit,
      // and the other five cells must be off.
      if (IsLit(i, j) != _solution.at(i).at(j)) return;
    }
  }
  Open();
}

void BoxControl::Open() {
  // Set before the win animation, so that a tap during it cannot change the pattern.
  isOpen = true;
  _unlockImage->SetActive(true);
  _minigame->PlayMiniGameWinAnimation({}, true);
}

void BoxControl::Restart() {
  if (isOpen) return;
  for (int i = 0; i < kSize; ++i) {
    for (int j = 0; j < kSize; ++j) SetLit(i, j, false);
  }
}

void BoxControl::Skip() {
  if (isOpen) return;
  for (int i = 0; i < kSize; ++i) {
    for (int j = 0; j < kSize; ++j) SetLit(i, j, _solution.at(i).at(j));
  }
  // SetLit does not run the check, so the box is opened here directly.
  Open();
}

}  // namespace story::gates

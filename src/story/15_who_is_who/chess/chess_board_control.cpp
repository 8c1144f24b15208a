/*
 * Joins the draggable pieces, the strip and the cross markers to the number grid in BoardCells. A
 * piece counts as lying on the board when its parent is _piecesParent, and its recorded
 * coordinates tell which squares to fill. Lifting a piece rebuilds the grid without it; dropping
 * one tests the fit, records the square, marks the grid and checks for the win. Crosses on screen
 * follow the grid, so ClearBoard resets both together. Once isWon is set, restart and skip do
 * nothing.
 */
#include "story/15_who_is_who/chess/chess_board_control.h"

namespace story::who_is_who {

void BoardLine::Describe(Type<BoardLine>& type) { type.Required("row", &BoardLine::row).Shorthand("row"); }

void ChessBoardControl::Describe(Type<ChessBoardControl>& type) {
  using Self = ChessBoardControl;
  type.Required("_miniGame", &Self::_miniGame).Required("_piecesParent", &Self::_piecesParent);
  type.Field("_dragablePiecesParent", &Self::_dragablePiecesParent);
  type.Required("_pieces", &Self::_pieces).Required("_scroll", &Self::_scroll);
  type.Field("_placementSound", &Self::_placementSound).Required("_crosses", &Self::_crosses);
  type.Handler("SetSolvedState", &Self::SetSolvedState).Handler("PrintBoard", &Self::PrintBoard);
  type.Check([](Self& self) {
    // The markers are looked up by the grid's own row and column, so their table must be 8 by 8 as
    // well.
    Require(self._crosses.size() == BoardCells::kRows, "the board needs a row of crosses for each of its rows");
    for (const auto& line : self._crosses) Require(line.row.size() == BoardCells::kColumns, "a cross for each column");
    Require(!self._pieces.empty(), "the board needs pieces");
  });
}
REGISTER_COMPONENT(ChessBoardControl);

void ChessBoardControl::OnFirstFrame() {
  for (const auto& piece : _pieces) {
    piece->OnTouchedUp.Add(this, [this, piece] { OnPieceDropped(piece); });
    piece->OnTouchedDown.Add(this, [this, piece] { OnPieceLifted(piece); });
  }
  _miniGame->UI()->OnRestartClicked.Add(this, &ChessBoardControl::Restart);
  _miniGame->UI()->OnSkipClicked.Add(this, &ChessBoardControl::Skip);
  // The crosses are drawn for every square, and show only beside a piece. A restored board has its own.
  if (!isWon) ClearBoard();
}

void ChessBoardControl::OnPieceDropped(Ref<ChessBoardPieceDrag> piece) {
  if (HandlePiecePlacement(piece)) {
    _scroll->RemovePiece(piece);
    return;
  }
  // Lifted from the board and let go where it does not fit: back to the strip, not to its old square.
  if (IsOnBoard(piece)) _scroll->AddPieceToScroll(piece);
  piece->MoveBackToOriginalPosition({});
}

void ChessBoardControl::OnPieceLifted(Ref<ChessBoardPieceDrag> piece) {
  // The piece's squares are freed at once, so it can be put down again over its old place. Its
  // parent stays the same, which is how OnPieceDropped knows that it came from the board.
  if (IsOnBoard(piece)) RemovePiece(piece);
}

bool ChessBoardControl::HandlePiecePlacement(Ref<ChessBoardPieceDrag> piece) {
  const Vec2 p = _piecesParent->WorldToLocal(Vec2(piece->node->Position()));
  // Half a square is added on each axis before the cut toward zero, so the anchor snaps to the
  // nearest square. At (2.0, -1.0) this gives 2.5835 / 1.167 = 2.21 and -1.5835 / 1.167 = -1.36,
  // hence column 2 and row 1.
  const auto [x, y] = BoardCells::InversePosToBoardPoint({p.x + BoardCells::HalfSquare, p.y - BoardCells::HalfSquare});
  const int row = std::abs(y);
  const int column = std::abs(x);
  if (row >= BoardCells::kRows || column >= BoardCells::kColumns) return false;
  if (!board.Fits(piece->PieceDescription, row, column)) return false;

  // The parent comes first, because the position set next is in the board's space and the win
  // check goes by the parent. The piece must also have its square before the board's PlacePiece,
  // which reads it back from the piece.
  piece->node->SetParent(_piecesParent);
  piece->node->SetLocalPosition(Vec3(BoardCells::SquarePosition(row, column), 0));
  piece->PlacePiece(row, column);
  PlacePiece(piece);
  if (_placementSound) SoundManager::PlaySound(_placementSound);
  return true;
}

void ChessBoardControl::PlacePiece(Ref<ChessBoardPieceDrag> piece) {
  FillBoardAccordinToPiece(piece, BoardCells::Covered);
  EnableNeighborCrosses(piece);
  CheckForWin();
}

void ChessBoardControl::FillBoardAccordinToPiece(const Ref<ChessBoardPieceDrag>& piece, int value) {
  board.Fill(piece->PieceDescription, piece->Cordiante_I(), piece->Cordiante_J(), value);
}

void ChessBoardControl::EnableNeighborCrosses(const Ref<ChessBoardPieceDrag>& piece) {
  for (const auto square : board.CrossNeighbors(piece->PieceDescription, piece->Cordiante_I(), piece->Cordiante_J())) {
    ShowCross(square, true);
  }
}

void ChessBoardControl::ShowCross(BoardCells::Square square, bool show) {
  const Ref<Node> cross = _crosses.at(square.row).row.at(square.column);
  // Just the picture is switched, and a marker without one is passed over.
  if (const auto sprite = cross->Get<SpriteRenderer>()) sprite->SetEnabled(show);
}

void ChessBoardControl::ClearBoard() {
  board.Clear();
  for (int row = 0; row < BoardCells::kRows; ++row) {
    for (int column = 0; column < BoardCells::kColumns; ++column) ShowCross({row, column}, false);
  }
}

// Two pieces can cross off the same square, so the lifted piece's crosses cannot simply be erased:
// one of them may still be owed to a neighbour. Clearing everything and laying the remaining
// pieces again gets the shared ones right.
void ChessBoardControl::DisableNeighborCrosses(const Ref<ChessBoardPieceDrag>& lifted) {
  std::vector<Ref<ChessBoardPieceDrag>> remaining;
  for (const auto& piece : _pieces) {
    if (piece != lifted && IsOnBoard(piece)) remaining.push_back(piece);
  }
  ClearBoard();
  for (const auto& piece : remaining) {
    FillBoardAccordinToPiece(piece, BoardCells::Covered);
    EnableNeighborCrosses(piece);
  }
}

void ChessBoardControl::RemovePiece(Ref<ChessBoardPieceDrag> piece) {
  DisableNeighborCrosses(piece);
  // Freeing these squares erases no other piece's cross, since pieces that the player lays never
  // touch along an edge. The coordinates are reset last because the fill still needs them.
  FillBoardAccordinToPiece(piece, BoardCells::Free);
  piece->ResetPieceCordinates();
}

void ChessBoardControl::CheckForWin() {
  // Being on the board is enough: Fits has already turned away overlaps and shared edges when each
  // piece was dropped.
  if (!std::ranges::all_of(_pieces, [this](const auto& piece) { return IsOnBoard(piece); })) return;
  for (const auto& piece : _pieces) piece->EnableInteraction(false);
  Win();
}

void ChessBoardControl::Win() {
  // The flag is set before the animation starts, so a second call cannot play it again.
  if (std::exchange(isWon, true)) return;
  _miniGame->EnableMiniGameInteraction(false);
  _miniGame->PlayMiniGameWinAnimation({}, true);
}

void ChessBoardControl::Restart() {
  if (isWon) return;
  ClearBoard();
  for (const auto& piece : _pieces) {
    // Pieces already in the strip, or on their way back to it, are left alone.
    if (!IsOnBoard(piece)) continue;
    _scroll->AddPieceToScroll(piece);
    piece->BringToDefaultlayer();
    piece->MoveBackToOriginalPosition({});
    piece->ResetPieceCordinates();
  }
}

void ChessBoardControl::Skip() {
  if (isWon) return;
  _miniGame->EnableMiniGameInteraction(false);
  auto sequence = tween::Sequence(this);
  for (const auto& piece : _pieces) {
    tween::Kill(piece->node);
    // The new parent must be in place before the move, whose target is in the board's space.
    // Correct coordinates 2 and 3 mean row 2, column 3, which stands at (3.501, -2.334).
    piece->node->SetParent(_piecesParent);
    piece->EnableInteraction(false);
    const Vec2 to = BoardCells::SquarePosition(piece->CorrectCordinate_I, piece->CorrectCordinate_J);
    tween::LocalMove(piece->node, Vec3(to, 0), kSkipSeconds);
    sequence.Join(tween::Scale(piece->node, Vec2(1), kSkipSeconds));
  }
  // Crosses vanish while the pieces travel; grid and crosses are built again on arrival. The moves
  // run outside the sequence but last as long as the scaling in it, so its end marks theirs too.
  ClearBoard();
  sequence.OnComplete(this, [this] {
    for (const auto& piece : _pieces) {
      piece->PlacePiece(piece->CorrectCordinate_I, piece->CorrectCordinate_J);
      FillBoardAccordinToPiece(piece, BoardCells::Covered);
      EnableNeighborCrosses(piece);
    }
    Win();
  });
}

void ChessBoardControl::SetSolvedState() {
  // Set first, so that OnFirstFrame, if it comes later, does not wipe the restored board. Win is
  // not called, and so no animation plays.
  isWon = true;
  ClearBoard();
  for (const auto& piece : _pieces) {
    tween::Kill(piece->node);
    piece->node->SetParent(_piecesParent);
    piece->node->SetLocalScale(Vec2(1));
    piece->node->SetLocalPosition(
        Vec3(BoardCells::SquarePosition(piece->CorrectCordinate_I, piece->CorrectCordinate_J), 0));
    piece->PlacePiece(piece->CorrectCordinate_I, piece->CorrectCordinate_J);
    FillBoardAccordinToPiece(piece, BoardCells::Covered);
    EnableNeighborCrosses(piece);
    // With its collider off a piece can no longer be picked up.
    if (const auto collider = piece->node->Get<Collider>()) collider->SetEnabled(false);
  }
}

void ChessBoardControl::PrintBoard() const { Log::Info("{}", board.Print()); }

}  // namespace story::who_is_who

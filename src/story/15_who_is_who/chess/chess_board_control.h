#pragma once

#include "location/mini_game/mini_game.h"
#include "story/15_who_is_who/chess/chess_board_scroll.h"

namespace story::who_is_who {

/// One row of the board's crosses, one marker a column; a marker's picture shows while its square is crossed off.
struct BoardLine {
  static void Describe(Type<BoardLine>& type);

  std::vector<Ref<Node>> row;
};

/// The chess board on the mayor's desk: every piece of the strip must lie on it, and no two may touch along an edge.
/// The squares beside a piece are crossed off. Touching at a corner is allowed, and any such layout wins.
class ChessBoardControl : public Behaviour {
 public:
  static void Describe(Type<ChessBoardControl>& type);

  const BoardCells& Board() const { return board; }
  /// Logs the board, a line a row.
  void PrintBoard() const;
  /// After a restart with the board's prize found: every piece where the skip lays it, nothing to move.
  void SetSolvedState();

  static constexpr float kSkipSeconds = 0.7f;

 private:
  void OnFirstFrame() override;
  void OnPieceDropped(Ref<ChessBoardPieceDrag> piece);
  void OnPieceLifted(Ref<ChessBoardPieceDrag> piece);

  bool HandlePiecePlacement(Ref<ChessBoardPieceDrag> piece);
  bool IsOnBoard(const Ref<ChessBoardPieceDrag>& piece) const { return piece->node->Parent() == _piecesParent; }
  void RemovePiece(Ref<ChessBoardPieceDrag> piece);
  void PlacePiece(Ref<ChessBoardPieceDrag> piece);
  void FillBoardAccordinToPiece(const Ref<ChessBoardPieceDrag>& piece, int value);
  void EnableNeighborCrosses(const Ref<ChessBoardPieceDrag>& piece);
  /// Builds the board again from the pieces that lie on it, but `lifted`.
  void DisableNeighborCrosses(const Ref<ChessBoardPieceDrag>& lifted);
  void ClearBoard();
  void ShowCross(BoardCells::Square square, bool show);
  void CheckForWin();
  void Win();
  void Restart();
  void Skip();

  Ref<MiniGame> _miniGame;
  Ref<Node> _piecesParent;
  Ref<Node> _dragablePiecesParent;
  std::vector<Ref<ChessBoardPieceDrag>> _pieces;
  Ref<ChessBoardScroll> _scroll;
  AudioClip _placementSound;
  std::vector<BoardLine> _crosses;

  BoardCells board;
  bool isWon = false;
};

}  // namespace story::who_is_who

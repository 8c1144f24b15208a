#pragma once

#include "location/location_utils.h"
#include "story/15_who_is_who/chess/chess_board_piece_drag.h"

namespace story::who_is_who {

/// The strip of pieces under the chess board. A finger slides it sideways; the pieces in it stand 4 units apart.
class ChessBoardScroll : public ItemInter {
 public:
  static void Describe(Type<ChessBoardScroll>& type);

  void TouchDown(Vec3 mouseWorldPos) override;
  void Dragged(Vec3 mouseWorldPos) override;

  void AddPieceToScroll(Ref<ChessBoardPieceDrag> piece);
  void RemovePiece(Ref<ChessBoardPieceDrag> piece);
  const std::vector<Ref<ChessBoardPieceDrag>>& Pieces() const { return _pieces; }
  FromTo<float> Limits() const { return _scroll; }

  static constexpr float kSpacing = 4;
  static constexpr float kSettleSeconds = 0.35f;

 private:
  void OnFirstFrame() override;
  /// Each piece's resting x, and the strip's limits from them.
  void Layout();
  void MoveOthersBack(const Ref<ChessBoardPieceDrag>& except);
  void Settle();

  std::vector<Ref<ChessBoardPieceDrag>> _pieces;
  Ref<Node> _transformToScroll;
  float _scrollSpeed = 1;
  FromTo<float> _scroll;
  Vec2 _previousMousePos{0};
};

}  // namespace story::who_is_who

/*
 * Spaces pieces out in a row under one node and slides that node with the pointer. Layout works
 * out both the resting places and the slide limits. Adding or removing a piece runs it first, then
 * glides pieces and strip to match.
 */
#include "story/15_who_is_who/chess/chess_board_scroll.h"

namespace story::who_is_who {

void ChessBoardScroll::Describe(Type<ChessBoardScroll>& type) {
  using Self = ChessBoardScroll;
  type.Base<ItemInter>().Required("_pieces", &Self::_pieces).Required("_transformToScroll", &Self::_transformToScroll);
  type.Field("_scrollSpeed", &Self::_scrollSpeed);
}
REGISTER_COMPONENT(ChessBoardScroll);

void ChessBoardScroll::OnFirstFrame() {
  ItemInter::OnFirstFrame();
  Layout();
  for (const auto& piece : _pieces) piece->node->SetLocalPosition(piece->originLocPos);
}

void ChessBoardScroll::Layout() {
  if (_pieces.empty()) return;
  // The cast to int matters: with an unsigned size, dividing by -2 would not give a negative
  // start. Five pieces rest at -8, -4, 0, 4, 8; four rest at -8, -4, 0, 4.
  const int n = static_cast<int>(_pieces.size());
  for (int k = 0; k < n; ++k) {
    const Ref<ChessBoardPieceDrag> piece = _pieces.at(k);
    piece->originLocPos.x = static_cast<float>(n / -2 + k) * kSpacing;
  }
  _scroll.From = _pieces.front()->originLocPos.x;
  _scroll.To = _pieces.back()->originLocPos.x;
}

void ChessBoardScroll::TouchDown(Vec3 mouseWorldPos) {
  ItemInter::TouchDown(mouseWorldPos);
  _previousMousePos = Vec2(mouseWorldPos);
}

void ChessBoardScroll::Dragged(Vec3 mouseWorldPos) {
  const Vec3 at = _transformToScroll->LocalPosition();
  const float x = std::clamp(at.x + (mouseWorldPos.x - _previousMousePos.x) * _scrollSpeed, _scroll.From, _scroll.To);
  _transformToScroll->SetLocalPosition(Vec3(x, at.y, 0));
  // Stored even when the clamp held the strip, so it follows at once when the finger turns back.
  _previousMousePos = Vec2(mouseWorldPos);
}

void ChessBoardScroll::AddPieceToScroll(Ref<ChessBoardPieceDrag> piece) {
  piece->node->SetParent(_transformToScroll);
  _pieces.push_back(piece);
  Layout();
  MoveOthersBack(piece);
  Settle();
}

void ChessBoardScroll::RemovePiece(Ref<ChessBoardPieceDrag> piece) {
  std::erase(_pieces, piece);
  Layout();
  MoveOthersBack({});
  Settle();
}

void ChessBoardScroll::MoveOthersBack(const Ref<ChessBoardPieceDrag>& except) {
  for (const auto& piece : _pieces) {
    if (piece != except) piece->MoveBackToOriginalPosition({});
  }
}

void ChessBoardScroll::Settle() {
  // Fewer pieces narrow the limits: a strip at 8 with five pieces glides to 4 when one is taken
  // out.
  const float x = _transformToScroll->LocalPosition().x;
  tween::LocalMoveX(_transformToScroll, std::clamp(x, _scroll.From, _scroll.To), kSettleSeconds);
}

}  // namespace story::who_is_who

/*
 * Makes a strip item into a board piece that is carried at full size and held by its middle. The
 * offset from pointer to anchor is measured once in Initialize and used for every drag position.
 * Letting go only settles the piece and raises OnTouchedUp; whoever listens decides where it
 * belongs.
 */
#include "story/15_who_is_who/chess/chess_board_piece_drag.h"

namespace story::who_is_who {

void ChessBoardPieceDrag::Describe(Type<ChessBoardPieceDrag>& type) {
  using Self = ChessBoardPieceDrag;
  type.Base<ItemDefDrag>().Required("PieceDescription", &Self::PieceDescription);
  type.Required("CorrectCordinate_I", &Self::CorrectCordinate_I)
      .Required("CorrectCordinate_J", &Self::CorrectCordinate_J);
  type.Check([](Self& self) {
    // A shape without squares would fit anywhere.
    Require(!BoardCells::CoveredBy(self.PieceDescription, 0, 0).empty(), "a piece must cover a square");
  });
}
REGISTER_COMPONENT(ChessBoardPieceDrag);

void ChessBoardPieceDrag::Initialize(Ref<Location> loc) {
  ItemDefDrag::Initialize(loc);
  const float scale = node->LocalScale().x;
  // The bounds include the strip's scale, while the drag runs at scale 1. At scale 0.5, a width of
  // 1.167 becomes 2.334, and the offset is -1.167.
  const Vec2 size = srs->Bounds().Size() / (scale != 0 ? scale : 1.0f);
  _offset = Vec3(-size.x / 2, size.y / 2, 0);
}

void ChessBoardPieceDrag::TouchDown(Vec3 mouseWorldPos) {
  node->SetLocalScale(Vec2(1));
  ItemDefDrag::TouchDown(mouseWorldPos);
}

void ChessBoardPieceDrag::ShiftUnderMousePos(Vec2 mousePos) {
  node->SetPosition(Vec3(mousePos.x + _offset.x, mousePos.y + _offset.y, node->Position().z + _offset.z));
}

void ChessBoardPieceDrag::Dragged(Vec3 mouseWorldPos) {
  ItemDefDrag::Dragged(mouseWorldPos);
  // Set after the base class has handled the drag, so this position is the one that stays.
  node->SetPosition(Vec3(Vec2(mouseWorldPos) + Vec2(_offset), node->Position().z));
}

void ChessBoardPieceDrag::TouchUp(bool) {
  // Let go, it is drawn as it rests again; it keeps the size that it had in the hand until the board or the strip
  // says otherwise.
  const Vec3 held = node->LocalScale();
  SettleWhereLetGo();
  node->SetLocalScale(held);
  OnTouchedUp.Invoke();
}

void ChessBoardPieceDrag::MoveBackToOriginalPosition(Action OnMovedBack) {
  node->SetLocalScale(originScale);
  ItemDefDrag::MoveBackToOriginalPosition(std::move(OnMovedBack));
}

}  // namespace story::who_is_who

#pragma once

#include "location/items/item_def_drag.h"
#include "story/15_who_is_who/chess/board_cells.h"

namespace story::who_is_who {

using namespace location;

/// A piece of the chess board puzzle. Its position is the top-left corner of its shape, and it is held by its middle.
/// It lies in the strip, in the hand or on the board; the board decides where a drop goes.
class ChessBoardPieceDrag : public ItemDefDrag {
 public:
  static void Describe(Type<ChessBoardPieceDrag>& type);

  void TouchDown(Vec3 mouseWorldPos) override;
  void TouchUp(bool isDragged) override;
  void Dragged(Vec3 mouseWorldPos) override;
  void Initialize(Ref<Location> loc) override;
  void ShiftUnderMousePos(Vec2 mousePos) override;
  void MoveBackToOriginalPosition(Action OnMovedBack) override;

  /// The anchor's row and column on the board, or -1 while it is not there.
  int Cordiante_I() const { return cordinateI; }
  int Cordiante_J() const { return cordinateJ; }
  void ResetPieceCordinates() { cordinateI = cordinateJ = -1; }
  void PlacePiece(int i, int j) {
    cordinateI = i;
    cordinateJ = j;
  }
  void SetOriginLocalPos(Vec3 pos) { originLocPos = pos; }
  void BringToDefaultlayer() { BringToDefLayer(srs, DefLayerName, DefSortOrder); }

  PieceShape PieceDescription;
  /// Where the skip lays its anchor.
  int CorrectCordinate_I = 0;
  int CorrectCordinate_J = 0;

 protected:
  /// The board and the strip say where it rests.
  void OnParentChanged() override {}

 private:
  /// From the pointer to the top-left corner, at a scale of 1: the pointer holds the middle.
  Vec3 _offset{0};
  int cordinateI = -1;
  int cordinateJ = -1;
};

}  // namespace story::who_is_who

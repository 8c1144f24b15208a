#pragma once

#include "location/items/item_def_drag.h"
#include "story/05_school/wires/wire.h"

namespace story::school {

class WiresMiniGame;

/// Carried over the wires: the wire under its jaws lights up, and letting go over it snips it. It always flies back.
class Pliers : public ItemDefDrag {
 public:
  static void Describe(Type<Pliers>& type);

  using ItemDefDrag::Initialize;
  void Initialize(Ref<WiresMiniGame> manager);
  void TouchUp(bool isDragged) override;
  void Dragged(Vec3 mouseWorldPos) override;
  void ShiftUnderMousePos(Vec2 mousePos) override { ItemDefDrag::ShiftUnderMousePos(mousePos); }
  void TouchUpOutsideDestPlace() override;
  bool CanPlaceInDestArea(Ref<Node>& targetTr, bool& isInArea) override;

  /// For a skip: goes to the wire by itself and cuts it.
  Routine MoveToWire(Ref<Wire> wireToCut);
  /// Drops a snip that has not landed yet, so that it never reaches the game, and lets go of the lit wire.
  void CancelCut();

  bool IsCutAnimActive() const { return isCutAnimActive; }

 private:
  Routine CutAnimation(Ref<Wire> wire, bool isDragged);
  void Hover(Ref<Wire> wire);

  Ref<Node> cuttingPoint;
  Ref<Node> backPart;
  Ref<SpriteRenderer> backPartSR;
  SoundInfo wireCutSound;
  Ref<WiresMiniGame> gameManager;
  Ref<Wire> currentHoveredWire;
  /// The tag that the wires' colliders carry.
  std::string wireLayerMask;
  bool isCutAnimActive = false;
  RoutineHandle cutting;
};

}  // namespace story::school

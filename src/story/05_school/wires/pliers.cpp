/*
 * Turns a drag into a cut. Dragged looks for a wire under the tip and Hover keeps at most one of
 * them lit; TouchUp then starts CutAnimation if that wire is whole. Only when the snip has played
 * does the wire reach WiresMiniGame::CutWire, so until then CancelCut can still call it off.
 * MoveToWire goes through the same Hover and TouchUp as a hand would.
 */
#include "story/05_school/wires/pliers.h"

#include "story/05_school/wires/wires_mini_game.h"

namespace story::school {
namespace {

/// Degrees of the moving handle, closed and open.
constexpr float kHandleShut = -10;
constexpr float kHandleOpen = 10;

}  // namespace

void Pliers::Describe(Type<Pliers>& type) {
  type.Base<ItemDefDrag>().Field("cuttingPoint", &Pliers::cuttingPoint).Required("backPart", &Pliers::backPart);
  type.Field("wireCutSound", &Pliers::wireCutSound);
}
REGISTER_COMPONENT(Pliers);

void Pliers::Initialize(Ref<WiresMiniGame> manager) {
  gameManager = manager;
  wireLayerMask = "MiniGame";
  backPartSR = backPart->Get<SpriteRenderer>();
}

void Pliers::Dragged(Vec3 mouseWorldPos) {
  ItemDefDrag::Dragged(mouseWorldPos);
  // Without a cutting point of its own, the pliers' node serves as the tip.
  const Vec2 tip = (cuttingPoint ? cuttingPoint : node)->Position();
  Ref<Wire> under;
  for (const auto& collider : Physics::OverlapPoint(tip, wireLayerMask)) {
    if ((under = collider->node->Get<Wire>())) break;
  }
  Hover(under);
}

void Pliers::Hover(Ref<Wire> wire) {
  // Either side may be empty: no wire puts the old light out and lights nothing.
  if (wire == currentHoveredWire) return;
  if (currentHoveredWire) currentHoveredWire->SetHighlight(false);
  if (wire) wire->SetHighlight(true);
  currentHoveredWire = wire;
}

void Pliers::TouchUp(bool isDragged) {
  if (IsPlaced()) return;
  // Over a wire that is already cut, letting go counts as letting go over none.
  if (currentHoveredWire && !currentHoveredWire->IsCut()) {
    cutting = StartRoutine(CutAnimation(currentHoveredWire, isDragged));
    return;
  }
  ItemDefDrag::TouchUp(isDragged);
  Hover({});
  // Let go over no wire: said so, with the way to do it.
  OnTouchUpOutsideArea.Invoke();
}

Routine Pliers::CutAnimation(Ref<Wire> wire, bool isDragged) {
  EnableInteraction(false);
  // A copy, so the delay does not stick to the field.
  SoundInfo snip = wireCutSound;
  snip.delay = 0.4f;
  SoundManager::PlaySound(snip);
  BringToCustomLayer(srs, SortingLayer::MiniGame, 75);
  if (backPartSR) backPartSR->SetSorting(SortingLayer::MiniGame, 85);

  isCutAnimActive = true;
  co_await tween::LocalRotateZ(backPart, kHandleShut, 0.5f).Ease(Ease::OutQuad);
  co_await tween::LocalRotateZ(backPart, kHandleOpen, 0.5f).Ease(Ease::InQuad);
  isCutAnimActive = false;

  // Held back until the snip is over, so that the pliers stay on the wire while the handle moves.
  ItemDefDrag::TouchUp(isDragged);
  backPart->SetLocalAngle(kHandleOpen);
  EnableInteraction(true);
  // Comes after interaction is turned on, because a winning cut turns it off again and must have
  // the last word. The animation flag is down by now too, so a restart from inside this call does
  // not stop this very routine.
  gameManager->CutWire(wire);
  BringToDefLayer(srs, DefLayerName, DefSortOrder);
  Hover({});
}

void Pliers::CancelCut() {
  // The stopped routine cannot put the handle back itself, so it is opened here. Interaction stays
  // off and is left to the caller.
  if (isCutAnimActive) {
    cutting.Stop();
    tween::Kill(backPart);
    backPart->SetLocalAngle(kHandleOpen);
    isCutAnimActive = false;
  }
  Hover({});
}

bool Pliers::CanPlaceInDestArea(Ref<Node>& targetTr, bool& isInArea) {
  targetTr = {};
  isInArea = false;
  return false;
}

void Pliers::TouchUpOutsideDestPlace() { MoveBackToOriginalPosition({}); }

Routine Pliers::MoveToWire(Ref<Wire> wireToCut) {
  BringToFront(srs);
  co_await NextFrame();
  co_await tween::Move(node, Vec2(wireToCut->cutPoint->Position()), 1).Ease(Ease::OutCubic);
  co_await NextFrame();
  Hover(wireToCut);
  // The wire must still be whole, or this ends as a plain letting go and nothing is cut.
  TouchUp(true);
  co_await Until([this] { return !isCutAnimActive; });
  // Ends any move still running on the pliers, which would pull against the trip to the next wire.
  tween::Kill(node);
}

}  // namespace story::school

/*
 * Keeps a puzzle board in step with the chips standing on its lamps and raises an event once all
 * the edges are lit. Occupancy, read from a slot's own item, is the source; blocked flags, edge
 * highlights and visuals are derived from it. A drop recomputes them at once and then tests for
 * the win, while a pick-up recomputes a frame later and tests nothing.
 */
#include "story/10_awakening/neon/neon_lamps.h"

namespace story::awakening {

void NeonLampSlot::Describe(Type<NeonLampSlot>& type) {
  using Self = NeonLampSlot;
  type.Base<DragSlot>();
  type.Field("neighbors", &Self::neighbors).Field("edges", &Self::edges);
  type.Field("highlightVisual", &Self::highlightVisual).Field("blockedVisual", &Self::blockedVisual);
  type.Bool("IsOccupied", &Self::IsOccupied).Bool("IsBlockedByNeighbor", &Self::IsBlockedByNeighbor);
}
REGISTER_COMPONENT(NeonLampSlot);

// The blocked flag is only as fresh as the last UpdateBlockedState, so the board has to be
// refreshed after a chip comes or goes. The base class can still refuse a lamp that passes both
// tests here.
bool NeonLampSlot::IsSlotAvailable() const {
  if (IsOccupied() || isBlockedByNeighbor) return false;
  return DragSlot::IsSlotAvailable();
}

// Reads the neighbours' occupancy and not their blocked flags, so the slots can be updated in any
// order. Null neighbours are skipped.
void NeonLampSlot::UpdateBlockedState() {
  isBlockedByNeighbor = std::ranges::any_of(neighbors, [](const auto& other) { return other && other->IsOccupied(); });
}

void NeonLampSlot::UpdateVisuals() {
  if (highlightVisual) highlightVisual->SetActive(IsOccupied());
  // An occupied lamp does not show as blocked even when its flag is set.
  if (blockedVisual) blockedVisual->SetActive(!IsOccupied() && isBlockedByNeighbor);
}

void NeonLampSlot::ResetSlot() {
  isBlockedByNeighbor = false;
  UpdateVisuals();
}

void NeonLampSlot::UpdateEdgeHighlights() {
  for (const auto& edge : edges) {
    if (edge) edge->UpdateHighlightState();
  }
}

void NeonLampEdge::Describe(Type<NeonLampEdge>& type) {
  using Self = NeonLampEdge;
  type.Field("slotA", &Self::slotA).Field("slotB", &Self::slotB);
  type.Bool("IsHighlighted", &Self::IsHighlighted);
}
REGISTER_COMPONENT(NeonLampEdge);

// One occupied end is enough, and a missing slot counts as empty. The flag is what IsComplete
// reads later.
void NeonLampEdge::UpdateHighlightState() {
  isHighlighted = (slotA && slotA->IsOccupied()) || (slotB && slotB->IsOccupied());
  node->SetActive(isHighlighted);
}

void NeonLampEdge::ResetEdge() {
  isHighlighted = false;
  node->SetActive(false);
}

void NeonLampGame::Describe(Type<NeonLampGame>& type) {
  using Self = NeonLampGame;
  type.Required("chips", &Self::chips).Required("allSlots", &Self::allSlots);
  type.Required("allEdges", &Self::allEdges).Field("solutionSlots", &Self::solutionSlots);
  type.Field("OnGameFinished", &Self::OnGameFinished);
  type.Handler("Restart", &Self::Restart).Handler("SkipGame", &Self::SkipGame);
  type.Bool("IsComplete", &Self::IsComplete);
}
REGISTER_COMPONENT(NeonLampGame);

void NeonLampGame::OnFirstFrame() {
  for (const auto& chip : chips) {
    chip->OnItemDropped.Add(this, &NeonLampGame::OnChipMoved);
    chip->OnTouchedDown.Add(this, [this] { StartRoutine(AfterPickUp()); });
  }
  UpdateGameState();
}

void NeonLampGame::UpdateGameState() {
  // UpdateVisuals reads the blocked flag, so the flags are written first.
  for (const auto& slot : allSlots) slot->UpdateBlockedState();
  for (const auto& slot : allSlots) slot->UpdateVisuals();
  for (const auto& edge : allEdges) edge->UpdateHighlightState();
}

Routine NeonLampGame::AfterPickUp() {
  // By the next frame the chip has left its lamp.
  co_await NextFrame();
  UpdateGameState();
}

void NeonLampGame::OnChipMoved(Ref<ItemDragToSlots>) {
  UpdateGameState();
  CheckWinCondition();
}

bool NeonLampGame::IsComplete() const {
  return std::ranges::all_of(allEdges, [](const auto& edge) { return edge->IsHighlighted(); });
}

void NeonLampGame::CheckWinCondition() {
  if (IsComplete()) OnGameFinished.Invoke();
}

void NeonLampGame::Restart() {
  // Ends a skip in flight, which would otherwise go on moving chips after the reset.
  StopAllRoutines();
  for (const auto& chip : chips) chip->ResetAtSpawnPos();
  for (const auto& slot : allSlots) slot->ResetSlot();
  for (const auto& edge : allEdges) edge->ResetEdge();
  // The resets clear the flags without looking at the chips, so the state is derived once more
  // from the slots' items.
  UpdateGameState();
}

void NeonLampGame::SkipGame() {
  Restart();
  StartRoutine(Skip());
}

// Chips and solution lamps are paired by position, and the shorter list ends the run: with 5 chips
// and 3 lamps, chips 3 and 4 stay where Restart put them.
Routine NeonLampGame::Skip() {
  size_t next = 0;
  for (const auto& lamp : solutionSlots) {
    if (next >= chips.size()) break;
    const Ref<ItemDragToSlots> chip = chips.at(next++);
    const Vec3 from = chip->node->Position();
    chip->TouchDown(from);
    co_await tween::Move(chip->node, Vec2(lamp->node->Position()), kSkipFlight).From(from).Ease(Ease::InOutSine);
    chip->TouchUp(true);
    co_await Seconds(kSkipPause);
  }
  CheckWinCondition();
}

}  // namespace story::awakening

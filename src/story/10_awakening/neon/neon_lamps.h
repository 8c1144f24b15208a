#pragma once

#include "location/puzzles/drag_to_slots.h"

namespace story::awakening {

using namespace location;

class NeonLampEdge;

/// A lamp of the neon board. A chip may stand on it only while it is free and no neighbour holds one.
class NeonLampSlot : public DragSlot {
 public:
  static void Describe(Type<NeonLampSlot>& type);

  bool IsSlotAvailable() const override;
  bool IsOccupied() const { return bool(item); }
  bool IsBlockedByNeighbor() const { return isBlockedByNeighbor; }

  void UpdateBlockedState();
  void UpdateVisuals();
  void ResetSlot();
  void UpdateEdgeHighlights();

  std::vector<Ref<NeonLampSlot>> neighbors;
  std::vector<Ref<NeonLampEdge>> edges;
  Ref<Node> highlightVisual;
  Ref<Node> blockedVisual;

 private:
  void OnFirstFrame() override { UpdateVisuals(); }

  bool isBlockedByNeighbor = false;
};

/// A tube between two lamps. Its object shows exactly while it is lit: while a chip stands on either end.
class NeonLampEdge : public Behaviour {
 public:
  static void Describe(Type<NeonLampEdge>& type);

  bool IsHighlighted() const { return isHighlighted; }
  void UpdateHighlightState();
  void ResetEdge();

  Ref<NeonLampSlot> slotA;
  Ref<NeonLampSlot> slotB;

 private:
  bool isHighlighted = false;
};

/// The board: chips on lamps that touch no other chip's lamp, until every tube is lit.
class NeonLampGame : public Behaviour {
 public:
  static void Describe(Type<NeonLampGame>& type);

  void Restart();
  void SkipGame();
  bool IsComplete() const;

  /// Seconds of a skip's flight, and of the pause after each chip.
  static constexpr float kSkipFlight = 0.5f, kSkipPause = 0.2f;

  std::vector<Ref<ItemDragToSlots>> chips;
  std::vector<Ref<NeonLampSlot>> allSlots;
  std::vector<Ref<NeonLampEdge>> allEdges;
  std::vector<Ref<NeonLampSlot>> solutionSlots;
  Event<> OnGameFinished;

 private:
  void OnFirstFrame() override;
  void UpdateGameState();
  void OnChipMoved(Ref<ItemDragToSlots> chip);
  void CheckWinCondition();
  Routine AfterPickUp();
  Routine Skip();
};

}  // namespace story::awakening

#pragma once

#include "location/hints/hint_steps.h"
#include "story/13_the_tower/loc_the_tower.h"

namespace story::tower {

/// The broken ladder, mended rung by rung. Each rung placed shows the next of its parts, in order.
class LadderControl : public Behaviour {
 public:
  static void Describe(Type<LadderControl>& type);
  void Construct(NarrativeProvider& narrativeProvider) { _narrativeProvider = narrativeProvider; }

  /// Shows the next part; the last raises `OnLadderCompleted`. A call with every part shown is ignored.
  void LadderPartPlaced();
  /// A remark on how far the mending has come.
  void LadderClicked();

  int PlacedParts() const { return index; }
  bool IsCompleted() const { return index == int(_ladderParts.size()); }

  Event<> OnLadderCompleted;

 private:
  Ref<LocTheTower> _location;
  std::vector<Ref<Node>> _ladderParts;
  int index = 0;
  Ref<NarrativeProvider> _narrativeProvider;
};

/// Completes several hint steps at once, in order: those that one deed does for many objects.
class TheTowerDependingHintsTrackers : public Behaviour {
 public:
  static void Describe(Type<TheTowerDependingHintsTrackers>& type);

  void Complete();

 private:
  std::vector<Ref<HintStepTracker>> _steps;
};

}  // namespace story::tower

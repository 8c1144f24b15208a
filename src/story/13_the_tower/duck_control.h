#pragma once

#include "location/backpack/backpack_item_drag.h"
#include "location/hints/hint_steps.h"

namespace story::tower {

using namespace location;

/// The bag of seed in the belt, with three handfuls: one for the duck at the gate, one at the pond and one in the
/// tower. Every list is indexed by the handfuls left less one, so the first drop uses the last entries; the first
/// destination is the item's own.
class DuckControl : public BackpackItemDrag {
 public:
  static void Describe(Type<DuckControl>& type);

  /// For a restart: the bag as it was after that many handfuls, counted from the first, with the quiet calls of
  /// `_restored` in place of the deeds. Only ever goes forward, so the calls of several finds may come in any order.
  void RestoreUsed(int used);
  /// The bag's picture and destination for the handfuls left: for when it lands in the belt.
  void ShowRemaining();

  int Count() const { return _count; }

 private:
  static constexpr int kHandfuls = 3;
  static constexpr float kPlacingRadius = 3.84f;

  void OnFirstFrame() override;
  void OnHeld();
  void OnLetGo();
  void OnUsed();
  void Reinit();
  /// Destination, radius and picture for the present count.
  void Aim();

  Sprite _oneSeedBag;
  std::vector<Sprite> _sprites;
  std::vector<Ref<Node>> _targetTransform;
  std::vector<Event<>> _actionFinished;
  std::vector<Ref<HintStepTracker>> _steps;
  std::vector<Event<>> _restored;
  int _count = kHandfuls;
  bool isListening = false;
};

}  // namespace story::tower

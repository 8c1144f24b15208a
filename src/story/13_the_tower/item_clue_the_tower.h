#pragma once

#include "location/clue/item_clue.h"

namespace story::tower {

using namespace location;

/// The tower's clue waits for the scene: the telescope at the window shows the balloon, and the scene completes it.
class ItemClue_TheTower : public ItemClue {
 public:
  static void Describe(Type<ItemClue_TheTower>& type);

  /// What the telescope shows, as Dalvo's thought.
  void ShowClueText();

 private:
  Routine HandleActivation(bool isStartedInClueSubloc, bool isStartedInClueScreen, float waitForActivation) override;
};

}  // namespace story::tower

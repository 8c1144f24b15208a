#pragma once

#include "location/clue/item_clue.h"

namespace story::gates {

using namespace location;

/// The blue clay under the hill. The clue has no sequence of its own: the scene completes it when the player has
/// uncovered the diggings.
class ItemClue_Gates : public ItemClue {
 public:
  static void Describe(Type<ItemClue_Gates>& type) { type.Base<ItemClue>(); }

 private:
  Routine HandleActivation(bool isStartedInClueSubloc, bool isStartedInClueScreen, float waitForActivation) override;
};

}  // namespace story::gates

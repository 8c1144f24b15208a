#pragma once

#include "location/clue/item_clue.h"

namespace story::tutorial {

using namespace location;

/// Asks nothing of the player: it completes as soon as the tutorial lets it.
class ItemClue_Tutorial : public ItemClue {
 public:
  static void Describe(Type<ItemClue_Tutorial>& type);

  void Initialize(Ref<Location> owner) override;
  void ChangeReadyState(bool isReady);

 private:
  Routine PrepareForActivate(bool isStartedInClueSubloc, bool isStartedInClueScreen, float waitForActivation) override;
  Routine HandleActivation(bool isStartedInClueSubloc, bool isStartedInClueScreen, float waitForActivation) override;

  bool _readyToCompleteClue = false;
};

}  // namespace story::tutorial

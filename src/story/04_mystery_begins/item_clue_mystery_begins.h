#pragma once

#include "location/clue/item_clue.h"
#include "story/04_mystery_begins/phil_animations_handler.h"

namespace story::mystery_begins {

/// Phil, among the stolen parts, tells Dalvo that he has no idea how they came to be in his room.
class ItemClue_MysteryBegins : public ItemClue {
 public:
  static void Describe(Type<ItemClue_MysteryBegins>& type);
  void Construct(NarrativeProvider& narrativeProvider);

 private:
  Routine HandleActivation(bool isStartedInClueSubloc, bool isStartedInClueScreen, float waitForActivation) override;

  Ref<NarrativeCloud> _philCloud;
  Ref<PhilAnimationsHandler> _philAnimations;
  Ref<NarrativeProvider> _provider;
};

}  // namespace story::mystery_begins

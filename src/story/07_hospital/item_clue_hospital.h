#pragma once

#include "location/clue/item_clue.h"

namespace story::hospital {

using namespace location;

/// Phil, awake in his bed, tells Dalvo what comes before each blackout. The nurse and Phil also answer taps before
/// that, each with a line in their own cloud.
class ItemClue_Hospital : public ItemClue {
 public:
  static void Describe(Type<ItemClue_Hospital>& type);

  void Initialize(Ref<Location> owner) override;
  void Activate() override;

  void OnNurseClicked();
  void OnPhillClicked();
  void StethoscopePlaced();

 private:
  Routine HandleActivation(bool isStartedInClueSubloc, bool isStartedInClueScreen, float waitForActivation) override;
  void Say(Ref<NarrativeCloud> cloud, const LocationText& text);

  Ref<NarrativeCloud> _PhilNarrative;
  Ref<NarrativeCloud> _NurseNarrative;
};

}  // namespace story::hospital

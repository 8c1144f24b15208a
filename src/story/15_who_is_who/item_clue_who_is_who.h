#pragma once

#include "core/narrative/clouds/narrative_cloud.h"
#include "location/clue/item_clue.h"

namespace story::who_is_who {

using namespace location;

/// The mayor, woken at his desk, says what he has been signing. The scene starts the talk and completes the clue
/// when it ends.
class ItemClue_WhoIsWho : public ItemClue {
 public:
  static void Describe(Type<ItemClue_WhoIsWho>& type);

  /// The mayor speaks first, from his cloud; `OnMayorDialogEnd` follows the last line.
  void StartMayorDialog();

  Ref<NarrativeCloud> _MayorCloud;
  Event<> OnMayorDialogEnd;

 private:
  Routine HandleActivation(bool isStartedInClueSubloc, bool isStartedInClueScreen, float waitForActivation) override;
  Routine MayorDialog();

  RoutineHandle talk;
};

}  // namespace story::who_is_who

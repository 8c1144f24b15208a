#pragma once

#include "core/narrative/clouds/narrative_cloud.h"
#include "location/clue/item_clue.h"
#include "location/gestures/click_catcher.h"

namespace story::robbery {

using namespace location;

/// Miss Peterson walks into the shop and tells the Sheriff what she saw from her window.
class ItemClue_Robbery : public ItemClue {
 public:
  static void Describe(Type<ItemClue_Robbery>& type);

  void Initialize(Ref<Location> owner) override;
  /// Shuts the close-ups of the clue's screen, and keeps them shut.
  void Activate() override;

  static constexpr const char* WITNESS_ANIM_WALK = "walking";
  static constexpr const char* WITNESS_ANIM_IDLE = "idle";

 private:
  static constexpr float kWalkSeconds = 1.6f;

  Routine HandleActivation(bool isStartedInClueSubloc, bool isStartedInClueScreen, float waitForActivation) override;
  Routine WalkIn();

  /// Starts inactive, away from where it stops: its parent's origin.
  Ref<Rig> witnessSkAnim;
  Ref<NarrativeCloud> witnessClud;
  std::vector<Ref<Node>> zoomedStates;
  std::vector<Ref<ClickCatcher>> zoomedStateOpeners;
  Ref<ClickCatcher> _exitCatcher;
};

}  // namespace story::robbery

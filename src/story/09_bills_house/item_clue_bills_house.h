#pragma once

#include "engine/clip/animator.h"
#include "location/clue/item_clue.h"
#include "location/utilities/skeletal_animation.h"

namespace story::bills_house {

using namespace location;

/// Billy walks in, owns up to Dalvo and holds out a tape. The scene completes the clue once the tape is taken. Before
/// that, the front door answers Dalvo's knocks.
class ItemClue_BillsHouse : public ItemClue {
 public:
  static void Describe(Type<ItemClue_BillsHouse>& type);

  void Initialize(Ref<Location> owner) override;
  void Activate() override;

  /// For the scene: a tap on the bolted front door.
  void DoorClicked();
  /// For the scene, at the end of the walk in.
  void OnWalkEnd();

  bool IsTalkStarted() const { return isTalkStarted; }

  bool _doorWasClicked = false;

 private:
  Routine HandleActivation(bool isStartedInClueSubloc, bool isStartedInClueScreen, float waitForActivation) override;
  Routine TalkAndGiveTape();

  Ref<Animator> _walkingAnimation;
  /// The clip of `_walkingAnimation` that brings Billy in.
  std::string _walkingClip = "walk_in";
  Ref<NarrativeCloud> _BillysCloud;
  Ref<SkeletalAnimationUtility> _givingATape;
  bool isTalkStarted = false;
};

}  // namespace story::bills_house

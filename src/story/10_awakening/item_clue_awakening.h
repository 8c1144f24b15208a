#pragma once

#include "core/camera/camera_provider.h"
#include "core/narrative/clouds/narrative_cloud.h"
#include "location/backpack/backpack_item_drag.h"
#include "location/clue/item_clue.h"
#include "location/items/item_def_swipe.h"

namespace story::awakening {

using namespace location;

/// Phil wakes to Billy's tape: the cassette and the player on his table, the headphones lowered to him in the bucket
/// and put on, and a cut-scene with the camera on him. Then he stands up and talks with Dalvo.
class ItemClue_Awakening : public ItemClue {
 public:
  static void Describe(Type<ItemClue_Awakening>& type);
  void Construct(CameraProvider& cameraProvider) { _cameraProvider = &cameraProvider; }

  void Initialize(Ref<Location> owner) override;

  // ---- Bound in the scene

  void CutSceneFinished();
  void OnCassetteDropped() { CheckMusic(); }
  void UpdateRopeInteraction();

  bool IsMusicStarted() const { return _isMusicStarted; }
  bool IsCutSceneFinished() const { return _isCutSceneFinished; }

  static constexpr const char* Idle = "idle";
  static constexpr const char* IdleOpenEyes = "Idle_wake";
  static constexpr const char* IdleNoMusic = "Idle_without_music";
  static constexpr const char* IdleMusic = "Idle_with_music";
  static constexpr const char* StandingUp = "Stand_up";
  static constexpr const char* StandingUpIdle = "Stand_up_idle";

  Ref<Rig> phillAnim;
  Ref<NarrativeCloud> philNarrative;
  Ref<BackpackItemDrag> cassette;
  Ref<BackpackItemDrag> player;
  Ref<ItemDefDrag> headphones;
  Ref<ItemDefSwipe> ropeWithBucketSwipe;
  Ref<ItemDefSwipe> ropeSwiperIfNoBucket;
  Ref<ItemDefDrag> headphonesFromBP;
  Ref<ItemDefSwipe> bucketWithHeadphones;
  Event<> OnDalvoTalkedOnClue;
  CamFocusData camPhilZoomTarget;
  SoundInfo bgMusicOnClue;
  Ref<Node> cutSceneGO;

 private:
  Routine HandleActivation(bool isStartedInClueSubloc, bool isStartedInClueScreen, float waitForActivation) override;
  Routine Conversation();
  void CheckMusic();
  static bool IsRigged(const Ref<ItemDefDrag>& inBucket, const Ref<ItemDefSwipe>& bucket);

  bool isDalvoTalkedToPhil = false;
  bool _isMusicStarted = false;
  bool _isCutSceneFinished = false;
  CameraProvider* _cameraProvider = nullptr;
};

}  // namespace story::awakening

#pragma once

#include "location/clue/item_clue.h"
#include "location/items/item_def_drag.h"

namespace story::school {

using namespace location;

/// The principal stands in the dark office, repeating himself, until Dalvo shows him his daughter's photograph.
class ItemClue_School : public ItemClue {
 public:
  static void Describe(Type<ItemClue_School>& type);

  void Initialize(Ref<Location> owner) override;
  /// At the end of the cut-scene that `OnCutSceneReadyToShow` starts.
  void ClueCutSceneFinished() { _isCutsceneFinished = true; }

  Event<> OnCutSceneReadyToShow;

 private:
  static constexpr const char* HypnosisIdle = "hypnosis_idle";
  static constexpr const char* Idle = "idle";
  static constexpr const char* Talk = "talk";
  static constexpr const char* TalkDazed = "talk_dazed";

  Routine HandleActivation(bool isStartedInClueSubloc, bool isStartedInClueScreen, float waitForActivation) override;
  /// The clue waits quietly for the player to come to its side.
  Routine ShowWrongSublockDialog() override;
  /// Says a line in his cloud with his mouth moving, then goes back to `after`.
  Routine PrincipalSays(const LocationText& line, const char* talk, const char* after);

  Ref<Rig> directorAnim;
  Ref<ItemDefDrag> pictureDrag;
  Ref<NarrativeCloud> directorCloud;
  SoundInfo clueBgMusic;
  bool _isCutsceneFinished = false;
};

}  // namespace story::school

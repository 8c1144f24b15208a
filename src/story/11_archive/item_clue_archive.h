#pragma once

#include "core/narrative/clouds/narrative_cloud.h"
#include "location/clue/item_clue.h"

namespace story::archive {

using namespace location;

/// The archive's terminal names the chemist. The guard and the FBI agent talk through it; the scene completes the
/// clue once the terminal has shown her.
class ItemClue_Archive : public ItemClue {
 public:
  static void Describe(Type<ItemClue_Archive>& type);

  void OnGuardClicked();
  void OnGuardGivenAPassNote();
  void StartAgentDialog();
  void StartAgentWinDialog();
  void StartAgentInGameDialog();
  /// The agent's word on a lost game: the first loss has its own.
  void OnLoseText();
  void BadQualityPicturePrinted();
  void DBLoadingText();

  int GuardClickCount() const { return _guardClickCount; }
  int LosesCount() const { return _losesCount; }

 private:
  Routine HandleActivation(bool isStartedInClueSubloc, bool isStartedInClueScreen, float waitForActivation) override;
  void Converse(const Ref<NarrativeCloud>& cloud, bool mainCharSpeaksFirst, std::vector<Narrative> narratives);

  Ref<NarrativeCloud> _GuardNarrative;
  Ref<NarrativeCloud> _FBIAgentNarrative;
  Ref<NarrativeCloud> _FBIAgentInGameNarrative;
  int _guardClickCount = 0;
  int _losesCount = 0;
};

}  // namespace story::archive

#pragma once

#include "location/clue/item_clue.h"

namespace story::hermits_house {

using namespace location;

/// Becky Cole comes out of hiding and tells the Sheriff what was taken from her. The scene brings her out and then
/// starts the conversation, whose last line ends the location.
class ItemClue_HermitsHouse : public ItemClue {
 public:
  static void Describe(Type<ItemClue_HermitsHouse>& type);
  void Construct(NarrativeProvider& narrativeProvider);

  /// Once only: a second call while she talks, or after, does nothing.
  void StartBeckyDialog();

  bool IsDialogStarted() const { return _isDialogStarted; }

 private:
  Routine HandleActivation(bool isStartedInClueSubloc, bool isStartedInClueScreen, float waitForActivation) override;
  Routine BeckyDialog();

  Ref<NarrativeCloud> _BeckyCloud;
  Ref<NarrativeProvider> _provider;
  bool _isDialogStarted = false;
};

}  // namespace story::hermits_house

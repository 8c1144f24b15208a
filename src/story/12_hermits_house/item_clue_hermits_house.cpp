/*
 * Replaces the clue's usual activation with a wait of one frame and leaves the real start to the
 * StartBeckyDialog handler. That runs the conversation as a routine, and the action handed to the
 * conversation completes the clue.
 */
#include "story/12_hermits_house/item_clue_hermits_house.h"

#include "location/location.h"
#include "story/12_hermits_house/text_data_hermits_house.h"

namespace story::hermits_house {

void ItemClue_HermitsHouse::Describe(Type<ItemClue_HermitsHouse>& type) {
  using Self = ItemClue_HermitsHouse;
  type.Base<ItemClue>().Inject(&Self::Construct).Required("_BeckyCloud", &Self::_BeckyCloud);
  type.Handler("StartBeckyDialog", &Self::StartBeckyDialog).Bool("IsDialogStarted", &Self::IsDialogStarted);
}
REGISTER_COMPONENT(ItemClue_HermitsHouse);

void ItemClue_HermitsHouse::Construct(NarrativeProvider& narrativeProvider) {
  ItemClue::Construct(narrativeProvider);
  _provider = narrativeProvider;
}

Routine ItemClue_HermitsHouse::HandleActivation(bool, bool, float) { co_await NextFrame(); }

void ItemClue_HermitsHouse::StartBeckyDialog() {
  // The flag is set before the routine starts, and exchange returns its old value, so the first
  // call alone gets past this line.
  if (std::exchange(_isDialogStarted, true)) return;
  StartRoutine(BeckyDialog());
}

Routine ItemClue_HermitsHouse::BeckyDialog() {
  const auto& lines = _location->LocText<TextData_HermitsHouse>().BeckyDialog;
  const Action finished{this, [this] { CompleteClue(true); }};
  co_await _provider->MakeConversation(_BeckyCloud, false, true, finished,
                                       LocationTextExtensions::ConvertToNarrative(lines));
}

}  // namespace story::hermits_house

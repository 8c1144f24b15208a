/*
 * Runs the clue as a chain: activation plays the walk, the end of the walk starts the talk, and
 * the end of the talk starts the giving of the tape. The middle link comes from outside, through
 * the OnWalkEnd handler. Knocks on the door are answered separately and touch none of this.
 */
#include "story/09_bills_house/item_clue_bills_house.h"

#include "location/location.h"
#include "story/09_bills_house/text_data_bills_house.h"

namespace story::bills_house {

void ItemClue_BillsHouse::Describe(Type<ItemClue_BillsHouse>& type) {
  using Self = ItemClue_BillsHouse;
  type.Base<ItemClue>();
  type.Required("_walkingAnimation", &Self::_walkingAnimation).Field("_walkingClip", &Self::_walkingClip);
  type.Required("_BillysCloud", &Self::_BillysCloud).Required("_givingATape", &Self::_givingATape);
  type.Handler("DoorClicked", &Self::DoorClicked).Handler("OnWalkEnd", &Self::OnWalkEnd);
  type.Bool("IsTalkStarted", &Self::IsTalkStarted);
  // The clip is chosen by name, so a misspelt one is caught by this check and not when the walk is
  // due.
  type.Check([](Self& self) {
    Require(self._walkingAnimation->HasClip(self._walkingClip),
            fmt::format("the walking animation has no clip {}", self._walkingClip));
  });
}
REGISTER_COMPONENT(ItemClue_BillsHouse);

void ItemClue_BillsHouse::Initialize(Ref<Location> owner) { ItemClue::Initialize(owner); }

void ItemClue_BillsHouse::Activate() { ItemClue::Activate(); }

void ItemClue_BillsHouse::DoorClicked() {
  const auto& texts = _location->LocText<TextData_BillsHouse>();
  // The first knock gets the first line; the second and all later ones get the second.
  const LocationText& line = std::exchange(_doorWasClicked, true) ? texts.DalvoClicksOnClosedDoorSecondTime
                                                                  : texts.DalvoClicksOnClosedDoorFirstTime;
  _narrativeProvider->ShowMonolog(LocationTextExtensions::ConvertToNarrative(line));
}

Routine ItemClue_BillsHouse::HandleActivation(bool, bool, float) {
  co_await NextFrame();
  _walkingAnimation->Play(_walkingClip);
}

// The activation test comes first on purpose: a call before activation returns without setting the
// flag, so the real walk can still start the talk.
void ItemClue_BillsHouse::OnWalkEnd() {
  // The walk is the clue's alone; its end comes once, but a scene that replays the clip must not talk twice.
  if (!IsClueActivated || std::exchange(isTalkStarted, true)) return;
  StartRoutine(TalkAndGiveTape());
}

Routine ItemClue_BillsHouse::TalkAndGiveTape() {
  const auto& texts = _location->LocText<TextData_BillsHouse>();
  // The wait keeps the tape back until the conversation is over.
  co_await _narrativeProvider->MakeConversation(_BillysCloud, false, false,
                                                LocationTextExtensions::ConvertToNarrative(texts.DalvoBillyDialog));
  _givingATape->PlayAnimation();
}

}  // namespace story::bills_house

/*
 * Plays the spoken lines around Phil's clue, each in the cloud of whoever speaks. The three
 * handlers are called by name from the scene and go through Say, while the clue's own conversation
 * runs in HandleActivation. Nothing here remembers whether the stethoscope is in place, so the
 * scene has to choose between the nurse's two handlers.
 */
#include "story/07_hospital/item_clue_hospital.h"

#include "location/location.h"
#include "story/07_hospital/text_data_hospital.h"

namespace story::hospital {

void ItemClue_Hospital::Describe(Type<ItemClue_Hospital>& type) {
  using Self = ItemClue_Hospital;
  type.Base<ItemClue>().Required("_PhilNarrative", &Self::_PhilNarrative);
  type.Required("_NurseNarrative", &Self::_NurseNarrative);
  type.Handler("OnNurseClicked", &Self::OnNurseClicked).Handler("OnPhillClicked", &Self::OnPhillClicked);
  type.Handler("StethoscopePlaced", &Self::StethoscopePlaced);
}
REGISTER_COMPONENT(ItemClue_Hospital);

void ItemClue_Hospital::Initialize(Ref<Location> owner) { ItemClue::Initialize(owner); }

void ItemClue_Hospital::Activate() { ItemClue::Activate(); }

void ItemClue_Hospital::OnNurseClicked() {
  Say(_NurseNarrative, _location->LocText<TextData_Hospital>().NurseBeforeStethoscopeText);
}

void ItemClue_Hospital::OnPhillClicked() {
  Say(_PhilNarrative, _location->LocText<TextData_Hospital>().PhilBeforeClueText);
}

void ItemClue_Hospital::StethoscopePlaced() {
  Say(_NurseNarrative, _location->LocText<TextData_Hospital>().NurseAfterStethoscopeText);
}

void ItemClue_Hospital::Say(Ref<NarrativeCloud> cloud, const LocationText& text) {
  // Started without waiting, so the handler returns at once while the line is still being spoken.
  StartRoutine(
      _narrativeProvider->MakeConversation(cloud, false, false, {LocationTextExtensions::ConvertToNarrative(text)}));
}

Routine ItemClue_Hospital::HandleActivation(bool, bool, float) {
  co_await NextFrame();
  const auto& lines = _location->LocText<TextData_Hospital>().PhillDalvoClueConversation;
  co_await _narrativeProvider->MakeConversation(_PhilNarrative, false, false,
                                                LocationTextExtensions::ConvertToNarrative(lines));
  // Reached only once the whole conversation has been awaited, so the clue does not complete while
  // Phil is still talking.
  CompleteClue(true);
}

}  // namespace story::hospital

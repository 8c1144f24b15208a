/*
 * Shows the parts of a ladder one call at a time, with a single count that is both the next slot
 * to show and the measure of completion. The placing handler advances it, while the click handler
 * only reads it to choose a remark. A second component passes one call on to a list of hint steps.
 */
#include "story/13_the_tower/ladder_control.h"

#include "story/13_the_tower/text_data_the_tower.h"

namespace story::tower {

void LadderControl::Describe(Type<LadderControl>& type) {
  using Self = LadderControl;
  type.Inject(&Self::Construct).Required("_location", &Self::_location).Field("_ladderParts", &Self::_ladderParts);
  type.Field("OnLadderCompleted", &Self::OnLadderCompleted);
  type.Handler("LadderPartPlaced", &Self::LadderPartPlaced).Handler("LadderClicked", &Self::LadderClicked);
  type.Bool("IsCompleted", &Self::IsCompleted);
}
REGISTER_COMPONENT(LadderControl);

void LadderControl::LadderPartPlaced() {
  // After a restart every finding upstairs mends the whole ladder again; the extra calls find no part left.
  if (index >= int(_ladderParts.size())) return;
  // An empty slot shows nothing but still counts as placed.
  if (const Ref<Node>& part = _ladderParts.at(index)) part->SetActive(true);
  ++index;
  // Only the call that grows the count can get here, so with three parts the third raises the
  // event and a fourth has already returned.
  if (index == int(_ladderParts.size())) OnLadderCompleted.Invoke();
}

void LadderControl::LadderClicked() {
  const auto& texts = _location->LocText<TextData_TheTower>();
  const LocationText& line = index > 0 ? texts.LadderPartiallyFixed : texts.LadderDoesntFixed;
  _narrativeProvider->ShowMonolog(LocationTextExtensions::ConvertToNarrative(line));
}

void TheTowerDependingHintsTrackers::Describe(Type<TheTowerDependingHintsTrackers>& type) {
  type.Field("_steps", &TheTowerDependingHintsTrackers::_steps);
  type.Handler("Complete", &TheTowerDependingHintsTrackers::Complete);
}
REGISTER_COMPONENT(TheTowerDependingHintsTrackers);

void TheTowerDependingHintsTrackers::Complete() {
  for (const auto& step : _steps) {
    if (step) step->CompleteStep();
  }
}

}  // namespace story::tower

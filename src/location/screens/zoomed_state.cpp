/*
 * Shows a monologue on a view's first frame and passes its end on as an event. A separate helper
 * lets scene events switch a node on.
 */
#include "location/screens/zoomed_state.h"

namespace location {

void ZoomedState::Describe(Type<ZoomedState>& type) {
  type.Inject(&ZoomedState::Construct).Shorthand("initialDialog").Field("initialDialog", &ZoomedState::initialDialog);
  type.Field("conditionsForNarrativeShow", &ZoomedState::conditionsForNarrativeShow);
  type.Field("OnStartDialogFinished", &ZoomedState::OnStartDialogFinished);
}
REGISTER_COMPONENT(ZoomedState);

void ZoomedState::OnFirstFrame() {
  if (!initialDialog.IsAvailable() || _isNarrativeActive) return;
  // An empty list of conditions passes. If one fails, nothing is marked as shown and
  // OnStartDialogFinished is not invoked.
  if (!std::ranges::all_of(conditionsForNarrativeShow, &BoolReference::GetBoolValue)) return;
  // Raised before the monologue is requested and not lowered afterwards, so a further call cannot
  // start the line twice.
  _isNarrativeActive = true;
  // The event waits for the narrative to call this back, not for ShowMonolog to return.
  const Action closed{this, [this] { OnStartDialogFinished.Invoke(); }};
  _narrativeProvider->ShowMonolog(initialDialog.ToNarrative(), closed);
}

void ZoomStateHelper::Describe(Type<ZoomStateHelper>& type) {
  type.Shorthand("targetStateObject").Field("targetStateObject", &ZoomStateHelper::targetStateObject);
  type.Handler("ActivateTargetState", &ZoomStateHelper::ActivateTargetState);
}
REGISTER_COMPONENT(ZoomStateHelper);

void ZoomStateHelper::ActivateTargetState() {
  // Without a target the handler does nothing.
  if (targetStateObject) targetStateObject->SetActive(true);
}

}  // namespace location

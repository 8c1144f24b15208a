/*
 * Links what the player does in a scene to the numbered steps of a hint. Scene files complete a
 * step through a tracker, through Step with a number, or through a container that completes
 * several. While a scene loads, the step numbers are merely collected; FitToHints later checks
 * them against the real count and fills up the trackers, so it has to run before Step can reach a
 * step without a tracker.
 */
#include "location/hints/hint_steps.h"

namespace location {

void HintStepTracker::Describe(Type<HintStepTracker>& type) {
  type.Handler("CompleteStep", &HintStepTracker::CompleteStep);
}
REGISTER_COMPONENT(HintStepTracker);

void Read(Loader& loader, const Data& data, Ref<HintStepTracker>& value) {
  // A closing bracket marks a call such as key.Step(2); any other text is read as an ordinary
  // reference to a tracker.
  if (!data.Text().ends_with(')')) return engine::Read<HintStepTracker>(loader, data, value);
  // The step's own tracker is not made until the hints have been read, so one of the caller's passes the word on.
  value = loader.node->Add<HintStepTracker>();
  Read(loader, data, value->OnStepCompleted);
}

void Read(Loader& loader, const Data& data, HintsTracker::StepNumber& number) {
  number.value = data.AsInt();
  // The cast is to a reference, so a callee that is no HintsTracker throws. The whole Data is
  // kept, so that a bad number can be reported later from its own entry.
  dynamic_cast<HintsTracker&>(*loader.callee).stepsNamed.push_back(data);
}

void HintsTracker::Describe(Type<HintsTracker>& type) {
  type.Shorthand("hintStepTrackers").Field("hintStepTrackers", &HintsTracker::hintStepTrackers);
  type.HandlerWith<StepNumber>("Step", [](HintsTracker& self, StepNumber number) { self.Step(number.value); });
}
REGISTER_COMPONENT(HintsTracker);

void HintsTracker::FitToHints(size_t stepCount) {
  // The exchange empties the list, so a second call does not check these numbers again. With 3
  // steps, 1 to 3 pass, and 0 and 4 are refused.
  for (const Data& number : std::exchange(stepsNamed, {})) {
    if (number.AsInt() >= 1 && number.AsInt() <= static_cast<int>(stepCount)) continue;
    number.Fail(fmt::format("the hints of \"{}\" have steps 1 to {}, not {}", node->name, stepCount, number.Text()));
  }
  Require(hintStepTrackers.size() <= stepCount,
          fmt::format("\"{}\" tracks more steps than its hints have", node->name));
  while (hintStepTrackers.size() < stepCount) AddHintTracker(node->Add<HintStepTracker>());
}

void HintStepsContainer::Describe(Type<HintStepsContainer>& type) {
  type.Shorthand("stepTrackers").Required("stepTrackers", &HintStepsContainer::stepTrackers);
  type.Handler("CompleteSteps", &HintStepsContainer::CompleteSteps);
}
REGISTER_COMPONENT(HintStepsContainer);

void HintStepsContainer::CompleteSteps() {
  for (const auto& tracker : stepTrackers) tracker->CompleteStep();
}

}  // namespace location

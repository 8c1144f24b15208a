/*
 * Runs the talk at the shop counter. A tap starts the long conversation through the narrative
 * provider; once the action passed along with it has set hasToldItAll, later taps show single
 * lines from the repeats instead. The talking handlers only drive the rig's face, and the entry
 * thought has a flag of its own.
 */
#include "story/03_robbery/counter_controller.h"

namespace story::robbery {

void CounterController::Describe(Type<CounterController>& type) {
  using Self = CounterController;
  type.Inject(&Self::Construct);
  type.Required("cloud", &Self::cloud).Required("textData", &Self::textData);
  type.Required("narrativeDisplayer", &Self::narrativeDisplayer);
  type.Field("wilkins", &Self::wilkins).Field("talk", &Self::talk);
  type.Handler("WilkinsStartsTalking", &Self::WilkinsStartsTalking);
  type.Handler("WilkinsStopsTalking", &Self::WilkinsStopsTalking);
  type.Bool("HasToldItAll", &Self::hasToldItAll);
  type.Handler("ShowSheriffAndWilkinsDialog", &Self::ShowSheriffAndWilkinsDialog);
  type.Handler("SheriffEntersStoreFirstTime", &Self::SheriffEntersStoreFirstTime);
}
REGISTER_COMPONENT(CounterController);

void CounterController::ShowSheriffAndWilkinsDialog() {
  // A tap while they talk would start them over from the top.
  if (conversation.IsRunning() || cloud->node->IsActive()) return;
  const std::vector<LocationText>& repeats = textData->WilkinsRepeats;
  if (hasToldItAll && !repeats.empty()) {
    // The index only grows and the remainder wraps it: with three repeats, taps show 0, 1, 2 and
    // then 0 again. With an empty list this is passed over and the full conversation plays again.
    cloud->Show(LocationTextExtensions::ConvertToNarrative(repeats.at(nextRepeat++ % repeats.size())));
    return;
  }
  conversation = StartRoutine(
      _provider->MakeConversation(cloud, false, true, Action(this, [this] { hasToldItAll = true; }),
                                  LocationTextExtensions::ConvertToNarrative(textData->WilkinsAndSheriffDialog)));
}

void CounterController::WilkinsStartsTalking() {
  if (wilkins) wilkins->SetAnimation(1, talk, true);
}

void CounterController::WilkinsStopsTalking() {
  if (wilkins) wilkins->SetEmptyAnimation(1, 0.15f);
}

void CounterController::SheriffEntersStoreFirstTime() {
  // The flag is cleared before the monolog is shown, so a second call does nothing.
  if (std::exchange(isEnteringStoreFirstTime, false)) narrativeDisplayer->ShowMonolog();
}

}  // namespace story::robbery

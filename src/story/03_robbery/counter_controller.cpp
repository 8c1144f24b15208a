#include "story/03_robbery/counter_controller.h"

namespace story::robbery {

void CounterController::Describe(Type<CounterController>& type) {
  using Self = CounterController;
  type.Inject(&Self::Construct);
  type.Required("cloud", &Self::cloud).Required("textData", &Self::textData);
  type.Required("narrativeDisplayer", &Self::narrativeDisplayer);
  type.Handler("ShowSheriffAndWilkinsDialog", &Self::ShowSheriffAndWilkinsDialog);
  type.Handler("SheriffEntersStoreFirstTime", &Self::SheriffEntersStoreFirstTime);
}
REGISTER_COMPONENT(CounterController);

void CounterController::ShowSheriffAndWilkinsDialog() {
  // A tap while they talk would start them over from the top.
  if (conversation.IsRunning()) return;
  conversation = StartRoutine(_provider->MakeConversation(
      cloud, false, true, LocationTextExtensions::ConvertToNarrative(textData->WilkinsAndSheriffDialog)));
}

void CounterController::SheriffEntersStoreFirstTime() {
  if (std::exchange(isEnteringStoreFirstTime, false)) narrativeDisplayer->ShowMonolog();
}

}  // namespace story::robbery

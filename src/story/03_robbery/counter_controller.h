#pragma once

#include "core/narrative/clouds/narrative_cloud.h"
#include "location/talk/narrative_displayer.h"
#include "story/03_robbery/text_data_robbery.h"

namespace story::robbery {

using namespace location;

/// The shop's counter, where Wilkins tells the Sheriff what is missing.
class CounterController : public Behaviour {
 public:
  static void Describe(Type<CounterController>& type);
  void Construct(NarrativeProvider& narrativeProvider) { _provider = narrativeProvider; }

  /// Wilkins speaks first, from the left.
  void ShowSheriffAndWilkinsDialog();
  /// The Sheriff's thought, the first time only.
  void SheriffEntersStoreFirstTime();

 private:
  Ref<NarrativeCloud> cloud;
  Ref<TextData_Robbery> textData;
  Ref<NarrativeDisplayer> narrativeDisplayer;

  Ref<NarrativeProvider> _provider;
  bool isEnteringStoreFirstTime = true;
  RoutineHandle conversation;
};

}  // namespace story::robbery

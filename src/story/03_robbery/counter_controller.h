#pragma once

#include "core/narrative/clouds/narrative_cloud.h"
#include "engine/rig/rig.h"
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
  /// His face moves while his cloud is open, over whatever his hands are doing.
  void WilkinsStartsTalking();
  void WilkinsStopsTalking();

  /// Once the whole story has been told, a tap gets one short line of it, in turn.
  bool HasToldItAll() const { return hasToldItAll; }

 private:
  Ref<NarrativeCloud> cloud;
  Ref<TextData_Robbery> textData;
  Ref<NarrativeDisplayer> narrativeDisplayer;
  /// May be left out. `talk` plays on a track above the one that the napkin uses.
  Ref<Rig> wilkins;
  std::string talk = "talk_face";

  Ref<NarrativeProvider> _provider;
  bool isEnteringStoreFirstTime = true;
  bool hasToldItAll = false;
  size_t nextRepeat = 0;
  RoutineHandle conversation;
};

}  // namespace story::robbery

#pragma once

#include "location/clue/item_clue.h"
#include "location/gestures/click_catcher.h"
#include "location/talk/walkie_talkie.h"

namespace story::radio_station {

using namespace location;

/// John tells Dalvo who mixed the advertisement, Dalvo calls the Sheriff, and Edmondo has the last word on the
/// Sheriff's side. Matilda and Edmondo also answer taps before that.
class ItemClue_RadioStation : public ItemClue {
 public:
  static void Describe(Type<ItemClue_RadioStation>& type);

  void Initialize(Ref<Location> owner) override;
  void Activate() override;

  void ShowMatildaDialog();
  void ShowEdmondoDialogBeforeClue();
  /// For the scene, when Dalvo stands in John's room. The chain starts only once the clue is active, and only once.
  void DalvoIsInJohnRoom();

  bool IsChainStarted() const { return isChainStarted; }

 private:
  static constexpr float kActivationWait = 0.5f;
  static constexpr float kWrongScreenWait = 0.5f;
  /// Long enough for the switcher to have shown the Sheriff's side.
  static constexpr float kSwitchWait = 1.85f;

  Routine HandleActivation(bool isStartedInClueSubloc, bool isStartedInClueScreen, float waitForActivation) override;
  Routine ShowWrongScreenDialog() override;
  void StartChain();
  Routine StartClueDialogs();
  void Say(Ref<NarrativeCloud> cloud, const LocationText& text);

  Ref<Location> _loc;
  Ref<NarrativeCloud> _matildaCloud;
  Ref<NarrativeCloud> _edmondoCloud;
  Ref<NarrativeCloud> _johnCloud;
  Ref<WalkieTalkieLocService> _walkieTalkieService;
  Ref<ClickCatcher> _locSwitchClick;
  int _attemptsCountMatilda = 0;
  int _attemptsCountEdmondo = 0;
  bool isChainStarted = false;
};

}  // namespace story::radio_station

#pragma once

#include "core/narrative/location_text.h"
#include "core/narrative/narrative_provider.h"
#include "location/hints/hint_steps.h"
#include "location/sides/sub_locs_controller.h"

namespace location {

class Location;

/// The end of a location. Once activated it leads the player to its side and screen and there runs the story's
/// `HandleActivation`, which sooner or later must lead to `CompleteClue(true)`. Its object must stay active.
class ItemClue : public Behaviour {
 public:
  static void Describe(Type<ItemClue>& type);
  void Construct(NarrativeProvider& narrativeProvider) { _narrativeProvider = narrativeProvider; }

  virtual void Initialize(Ref<Location> owner) { _location = owner; }
  virtual void Activate();
  /// Ends the location, once. Before the clue is activated it does nothing, so that an event which fires early cannot
  /// end a play with hidden objects still missing.
  void CompleteClue(bool isClueCompleted);

  Ref<location::HintsTracker> HintsTracker() const { return hintsTracker; }
  void SetHintsTracker(Ref<location::HintsTracker> tracker) { hintsTracker = tracker; }
  Ref<Location> GetLocation() const { return _location; }
  bool IsInClueSubloc() const;
  /// Asks the side that is shown, whichever that is.
  bool IsInClueScreen() const;

  bool IsClueActivated = false;

  Event<bool> OnClueCompletedEvent;
  Event<> OnClueActivatedEvent;
  Event<> OnClueHandleActivationFinished;

 protected:
  virtual Routine HandleActivation(bool isStartedInClueSubloc, bool isStartedInClueScreen, float waitForActivation) = 0;
  virtual Routine PrepareForActivate(bool isStartedInClueSubloc, bool isStartedInClueScreen, float waitForActivation);
  virtual Routine ShowClueReadyDialog();
  virtual Routine ShowWrongScreenDialog();
  virtual Routine ShowWrongSublockDialog();

  Ref<location::HintsTracker> hintsTracker;
  Ref<SubLocsController> sublocsController;
  /// A scene file may give both at once, as `clueScreen: office`.
  SublocType clueSubloc = SublocType::Dalvo;
  int clueScreenIndex = 0;
  bool blockScreenOnClueActivate = true;
  bool blockSublocSwitcherOnClueActivate = true;
  bool closeCloseUpsOnClueActivate = true;
  bool showClueReadyText = false;
  bool showWrongSublocText = true;
  bool showWrongScreenText = true;

  Ref<Location> _location;
  Ref<NarrativeProvider> _narrativeProvider;

 private:
  void FindPlace();
  Routine Guide();
  bool IsSomeoneSpeaking() const;
  Routine Prompt(LocationText text);

  Ref<LocationScreen> clueScreen;
  bool isCompleted = false;
};

}  // namespace location

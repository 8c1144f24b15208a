#pragma once

#include "core/helpers.h"
#include "core/hints/hints_provider.h"
#include "core/narrative/narrative_provider.h"
#include "location/clue/item_clue.h"
#include "location/finding/findable.h"
#include "location/screens/ways_out.h"
#include "location/sides/sub_locs_controller.h"
#include "location/texts/location_texts_data.h"

namespace location {

/// The root of a story location, loaded for one play. Whoever runs it activates it, calls `Init`, initializes the
/// hidden objects, runs `LocStartPoint`, and calls `ActivateLastElement` once they are all found.
class Location : public Behaviour {
 public:
  static void Describe(Type<Location>& type);
  void Construct(NarrativeProvider& narrativeProvider, HintsProvider& hintsProvider, IAnalyticsHelper& analyticsHelper);

  virtual core::LocName LocName() const = 0;
  /// An override calls this one.
  virtual void Init();
  void InitializeCurrentHintsState();
  /// Music, the first side and its opening; then `OnLocStartedCallback`.
  Routine LocStartPoint();
  void ActivateLastElement();
  /// The closing words; then `OnLocEndedCallback`.
  void LocEndPoint(bool isClueFound);
  /// Runs the side's opening.
  void HandleSubLocFirstShow(Ref<SubLoc> subloc);

  /// While off, nothing in the location takes a touch but speech.
  void EnableInteraction(bool enable);
  bool IsOpeningRunning() const { return openingsRunning > 0; }
  /// While a `WaysOutHold` lives, the player stays in the view they are in.
  bool AreWaysOutHeld() const { return waysOutHolds > 0; }

  const std::vector<Ref<Findable>>& Findables() const { return findableItems; }
  const LocationTextsData& LocTextData() const { return *textsData; }
  const SoundInfo& BgMusicInfo() const { return bgMusic; }
  /// Of the side that is shown.
  core::CharacterSkin CharacterSkin() const { return sublocsController->ActiveSubLoc()->CharacterSkin(); }

  template <class T>
  const T& LocText() const {
    const Ref<T> texts = textsData.As<T>();
    if (!texts.Stored()) throw Error("Cannot cast textData to type " + ShortName(typeid(T)));
    return *texts;
  }

  /// A hidden object's place here is its bit in the saved progress and its row of hints. Unless the scene lists them,
  /// they are in the order of the hints.
  std::vector<Ref<Findable>> findableItems;
  Ref<LocationTextsData> textsData;
  SoundInfo bgMusic;
  Ref<ItemClue> clueItem;
  Ref<SubLocsController> sublocsController;
  Ref<Node> interactionBlocker;

  Event<> OnLocStartedCallback;
  /// With whether the clue was found.
  Event<Ref<Location>, bool> OnLocEndedCallback;
  Event<Ref<Location>> OnClueActivated;

 protected:
  virtual void SetLocEndedCallback();
  void OnDestroyed() override;
  virtual void PlayBgMusic();
  /// An override must call `onFinished`, or the location never starts.
  virtual Routine ShowInitialCharNarrative(Ref<SubLoc> subloc, Action onFinished);
  /// An override must call `dialogProcessFinished`, or the location never ends.
  virtual Routine ShowFinalCharacterDialog(Action dialogProcessFinished, bool isMonolog);

  Ref<NarrativeProvider> _narrativeProvider;
  HintsProvider* _hintsProvider = nullptr;
  IAnalyticsHelper* _analyticsHelper = nullptr;
  bool _initialNarrativeComplete = false;

 private:
  void FindParts();
  void ListFindablesByHints();
  void CheckSetUp();
  Routine RunOpening(Ref<SubLoc> subloc);

  int openingsRunning = 0;
  friend class WaysOutHold;
  int waysOutHolds = 0;
};

}  // namespace location

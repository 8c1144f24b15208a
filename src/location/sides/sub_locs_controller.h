#pragma once

#include "location/sides/sub_loc.h"
#include "location/sides/subloc_switcher.h"

namespace location {

/// Shows one side of the location at a time, and has its character do the talking.
class SubLocsController : public Behaviour {
 public:
  static void Describe(Type<SubLocsController>& type);
  void Construct(NarrativeProvider& narrativeProvider) { _narrativeProvider = narrativeProvider; }

  void Initialize(Ref<Location> owner);
  Routine StartInitialSubLoc();
  /// The side comes back on the screen on which it was left.
  void SwitchSubLoc(int locIndex);
  void OnSwitchButtonClicked(SublocType /*type*/, int newIndex) { SwitchSubLoc(newIndex); }
  void HandleSubLocFirstShow(Ref<SubLoc> subloc) { OnSubLocFirstShow.Invoke(subloc); }
  void EnableSwitcher(bool enable) { switcher->EnableInteraction(enable); }

  Ref<SubLoc> ActiveSubLoc() const { return sublocs.at(_curActiveLocIndex); }
  Ref<location::ScreensController> ScreensController() const { return ActiveSubLoc()->ScreensController(); }
  /// Nothing when the location has no such side.
  Ref<SubLoc> GetSubloc(SublocType type) const;

  /// Finds the sides and the switcher that the scene does not name. It may run more than once.
  void FindParts();

  /// In the order of the switcher's icons.
  std::vector<Ref<SubLoc>> sublocs;
  /// Unless given, the side that is written first.
  std::optional<SublocType> initialActiveSubLoc;
  Ref<SublocSwitcher> switcher;

  Event<Ref<SubLoc>> OnSubLocFirstShow;
  /// Also when the first side is shown at the start.
  Event<> OnSubLocSwitched;

 private:
  void OnDestroyed() override;

  Ref<NarrativeProvider> _narrativeProvider;
  int _curActiveLocIndex = 0;
};

}  // namespace location

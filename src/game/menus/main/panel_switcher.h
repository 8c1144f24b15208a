#pragma once

#include "game/game_base.h"

namespace game {

/// Swaps two panels: the items of one shrink away, and those of the other slide in from the left. Put it on an object
/// outside both.
class PanelSwitcher : public Behaviour {
 public:
  static void Describe(Type<PanelSwitcher>& type);

  void Hide_1_Show_2();
  void Hide_2_Show_1();

 private:
  using Items = std::vector<Ref<Rect>>;

  Routine Switch();
  void EnableInput(bool enable);

  /// Switched off until the last item is in place.
  std::vector<Ref<Group>> raycasters;
  Ref<Rect> panel_1, panel_2;
  Items itemsForInstantSwitch_1, itemsForInstantSwitch_2;
  Items itemsForAnimatingSwitch_1, itemsForAnimatingSwitch_2;
  Event<> OnHideFinished, OnShowFinished;
  float itemsAnimDuration = 1;
  /// From one item to the next.
  float delayBeforeItemsAnim = 0.15f;
  Curve hideItemsAnimationCurve{{{0, 0}, {1, 1}}};
  Curve showItemsAnimationCurve{{{0, 0}, {1, 1}}};

  /// Of the switch that is under way.
  Ref<Rect> panelToShow, panelToHide;
  Items itemsForInstantShow, itemsForInstantHide;
  Items itemsForAnimatingShow, itemsForAnimatingHide;
};

}  // namespace game

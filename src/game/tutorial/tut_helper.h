#pragma once

#include "game/dialogs/popup_info_panel.h"
#include "game/hud/ui_game_play.h"
#include "game/tutorial/tutorial_base.h"
#include "story/00_tutorial/loc_tutorial.h"

namespace game {

/// Guided steps. Each lasts while its `waitWhile` holds, and meanwhile marks the picture `itemIndex` in the row of
/// things to find; a negative index marks none.
class TutHelper {
 public:
  using Interactable = Ref<location::IInteractable>;

  TutHelper(Ref<story::tutorial::LocTutorial> loc, Ref<PopupInfoPanel> infoPanel, Ref<UIGamePlay> uiGamePlay,
            TutorialBase& tutorial)
      : loc(loc), infoPanel(infoPanel), uiGamePlay(uiGamePlay), tutorial(tutorial) {}

  /// The item takes touches during this step only. The step ends `waitAfter` seconds after the action.
  Routine ShowTutorial(Interactable itemToEnable, HandAnimationPtr handAnim, int itemIndex, Predicate waitWhile,
                       float waitAfter, Glows itemsToHighlight);
  Routine ShowTutorial(Interactable interactable, HandAnimationPtr handAnim, int itemIndex, Predicate waitWhile,
                       Glows itemsToHighlight);
  Routine ShowTutorial(HandAnimationPtr handAnim, int itemIndex, Predicate waitWhile, Glows itemsToHighlight);
  /// A guided find: the instruction, the tap on the hidden object, and the instruction's leaving.
  Routine ShowTutorial(Ref<location::Findable> findable, LocationText info, bool isPanelOnBottom);

  void ShowInstruction(const LocationText& info, bool isPanelOnBottom);

 private:
  Ref<story::tutorial::LocTutorial> loc;
  Ref<PopupInfoPanel> infoPanel;
  Ref<UIGamePlay> uiGamePlay;
  TutorialBase& tutorial;
};

}  // namespace game

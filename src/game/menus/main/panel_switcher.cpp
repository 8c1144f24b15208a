#include "game/menus/main/panel_switcher.h"

namespace game {
namespace {

void SetActive(const std::vector<Ref<Rect>>& items, bool isActive) {
  for (const Ref<Rect>& item : items) item->node->SetActive(isActive);
}

}  // namespace

void PanelSwitcher::Describe(Type<PanelSwitcher>& type) {
  using P = PanelSwitcher;
  type.Required("panel_1", &P::panel_1)
      .Required("panel_2", &P::panel_2)
      .Field("raycasters", &P::raycasters)
      .Field("itemsForInstantSwitch_1", &P::itemsForInstantSwitch_1)
      .Field("itemsForInstantSwitch_2", &P::itemsForInstantSwitch_2)
      .Field("itemsForAnimatingSwitch_1", &P::itemsForAnimatingSwitch_1)
      .Field("itemsForAnimatingSwitch_2", &P::itemsForAnimatingSwitch_2)
      .Field("OnHideFinished", &P::OnHideFinished)
      .Field("OnShowFinished", &P::OnShowFinished)
      .Field("itemsAnimDuration", &P::itemsAnimDuration)
      .Field("delayBeforeItemsAnim", &P::delayBeforeItemsAnim)
      .Field("hideItemsAnimationCurve", &P::hideItemsAnimationCurve)
      .Field("showItemsAnimationCurve", &P::showItemsAnimationCurve);
  type.Handler("Hide_1_Show_2", &P::Hide_1_Show_2).Handler("Hide_2_Show_1", &P::Hide_2_Show_1);
}
REGISTER_COMPONENT(PanelSwitcher);

void PanelSwitcher::Hide_1_Show_2() {
  StartRoutine(Switch({panel_1, itemsForInstantSwitch_1, itemsForAnimatingSwitch_1},
                      {panel_2, itemsForInstantSwitch_2, itemsForAnimatingSwitch_2}));
}

void PanelSwitcher::Hide_2_Show_1() {
  StartRoutine(Switch({panel_2, itemsForInstantSwitch_2, itemsForAnimatingSwitch_2},
                      {panel_1, itemsForInstantSwitch_1, itemsForAnimatingSwitch_1}));
}

Routine PanelSwitcher::Switch(Side toHide, Side toShow) {
  EnableInput(false);
  SetActive(toHide.instantItems, false);
  for (int i = 0; const Ref<Rect>& item : toHide.animatingItems) {
    tween::Scale(item->node, 0, itemsAnimDuration).Ease(hideItemsAnimationCurve).Delay(delayBeforeItemsAnim * i++);
  }
  co_await Seconds(itemsAnimDuration);

  toHide.panel->node->SetActive(false);
  SetActive(toHide.instantItems, true);
  for (const Ref<Rect>& item : toHide.animatingItems) {
    tween::Kill(item);
    item->node->SetLocalScale(1);
  }
  toShow.panel->node->SetActive(true);
  SetActive(toShow.instantItems, true);

  Tween last;
  for (int i = 0; const Ref<Rect>& item : toShow.animatingItems) {
    const float x = item->AnchoredPosition().x;
    item->node->SetLocalScale(1);
    item->SetAnchoredX(x - (panel_2->Width() + item->Width()) / 2);
    last = tween::AnchoredMoveX(item, x, itemsAnimDuration)
               .Ease(showItemsAnimationCurve)
               .Delay(delayBeforeItemsAnim * i++);
  }
  co_await last;
  EnableInput(true);
}

void PanelSwitcher::EnableInput(bool enable) {
  for (const Ref<Group>& raycaster : raycasters) raycaster->interactable = enable;
}

}  // namespace game

/*
 * Swaps one panel for the other in a routine that shrinks the old panel's animated items and then
 * slides in the new one's. Hide_1_Show_2 and Hide_2_Show_1 differ only in which lists they copy
 * into the shared working fields. Switch reads those fields across its waits, so they must not
 * change while it runs. The raycasters are off from its first step to its last.
 */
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
  panelToHide = panel_1;
  itemsForInstantHide = itemsForInstantSwitch_1;
  itemsForAnimatingHide = itemsForAnimatingSwitch_1;
  panelToShow = panel_2;
  itemsForInstantShow = itemsForInstantSwitch_2;
  itemsForAnimatingShow = itemsForAnimatingSwitch_2;
  StartRoutine(Switch());
}

void PanelSwitcher::Hide_2_Show_1() {
  panelToHide = panel_2;
  itemsForInstantHide = itemsForInstantSwitch_2;
  itemsForAnimatingHide = itemsForAnimatingSwitch_2;
  panelToShow = panel_1;
  itemsForInstantShow = itemsForInstantSwitch_1;
  itemsForAnimatingShow = itemsForAnimatingSwitch_1;
  StartRoutine(Switch());
}

Routine PanelSwitcher::Switch() {
  EnableInput(false);
  SetActive(itemsForInstantHide, false);
  // Item i starts i delays after the first: with the default 0.15 the third starts at 0.3 s.
  for (int i = 0; const Ref<Rect>& item : itemsForAnimatingHide) {
    tween::Scale(item->node, 0, itemsAnimDuration).Ease(hideItemsAnimationCurve).Delay(delayBeforeItemsAnim * i++);
  }
  // Covers one shrink without the delays. With the defaults the panel goes off after 1 s, while
  // the third shrink would run until 1.3 s.
  co_await Seconds(itemsAnimDuration);

  panelToHide->node->SetActive(false);
  // Restored while their panel is hidden, so they are in place when it is next shown.
  SetActive(itemsForInstantHide, true);
  for (const Ref<Rect>& item : itemsForAnimatingHide) {
    tween::Kill(item->node);  // the shrinks, delayed ones included
    item->node->SetLocalScale(1);
  }
  panelToShow->node->SetActive(true);
  SetActive(itemsForInstantShow, true);

  Tween last;
  for (int i = 0; const Ref<Rect>& item : itemsForAnimatingShow) {
    // Read before the item is moved, because the tween has to bring it back to exactly this x.
    const float x = item->AnchoredPosition().x;
    item->node->SetLocalScale(1);
    // With panel_2 800 wide, an item 200 wide that rests at 50 starts 500 further left, at -450.
    item->SetAnchoredX(x - (panel_2->Width() + item->Width()) / 2);
    last = tween::AnchoredMoveX(item, x, itemsAnimDuration)
               .Ease(showItemsAnimationCurve)
               .Delay(delayBeforeItemsAnim * i++);
  }
  // The durations are equal and the delays grow, so the last tween made is also the last to end.
  co_await last;
  EnableInput(true);
}

void PanelSwitcher::EnableInput(bool enable) {
  for (const Ref<Group>& raycaster : raycasters) raycaster->interactable = enable;
}

}  // namespace game

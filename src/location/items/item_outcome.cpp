/*
 * Changes the picture when the item beside it finishes. In play, `OnFinished` starts the fades and
 * `Apply` does the rest, either at once or when the final move ends. `Restore` sets the same
 * result directly, and follows a picked-up thing on to the outcome of its belt item.
 */
#include "location/items/item_outcome.h"

#include "location/backpack/backpack_item_drag.h"
#include "location/backpack/item_for_backpack.h"
#include "location/finding/findable.h"

namespace location {
namespace {

constexpr float kFadeSeconds = 0.4f;

void SetAllActive(const std::vector<Ref<Node>>& nodes, bool isActive) {
  for (const auto& node : nodes) {
    if (node) node->SetActive(isActive);
  }
}

void FadeAway(Ref<Node> node) {
  for (const auto& renderer : node->GetAllInChildren<Renderer>()) tween::Fade(renderer, 0, kFadeSeconds);
  // The wait lasts as long as the fades, so the node is switched off only once its renderers have
  // faded out.
  tween::Wait(node, kFadeSeconds).OnComplete(node, [node] { node->SetActive(false); });
}

}  // namespace

void ItemOutcome::Describe(Type<ItemOutcome>& type) {
  type.Field("hide", &ItemOutcome::hide).Field("show", &ItemOutcome::show).Field("fade", &ItemOutcome::fade);
  type.Field("enable", &ItemOutcome::enable).Handler("Restore", &ItemOutcome::Restore).AfterLoad(&ItemOutcome::Attach);
}
REGISTER_COMPONENT(ItemOutcome);

void ItemOutcome::Attach() {
  item = node->Get<ItemInter>();
  Require(bool(item), "there is no item beside it");
  item->OnActionFinishedCallback.Add(this, &ItemOutcome::OnFinished);
  item->OnMoveFinished.Add(this, &ItemOutcome::Apply);

  // A drag item has the last word on its destination, and would show it again.
  const auto drag = item.As<ItemDefDrag>();
  if (!drag) return;
  const auto carried = item.As<BackpackItemDrag>();
  // The plain target of an item still to be combined is just its partner's slot, so the final one
  // is compared with `hide`.
  const Ref<Node> target = carried && carried->IsMergeable() ? carried->FinalTarget() : drag->TargetTransform();
  if (std::ranges::count(hide, target) > 0) drag->endDestTransformOn = false;
}

void ItemOutcome::OnFinished() {
  for (const auto& faded : fade) {
    if (faded) FadeAway(faded);
  }
  // Without a final move `OnMoveFinished` is not raised, so the rest is applied here; with one,
  // `Apply` waits for that event.
  if (!item->isMovedAfterFinished) Apply();
}

void ItemOutcome::Apply() {
  SetAllActive(hide, false);
  SetAllActive(show, true);
  for (const auto& next : enable) {
    if (next) next->EnableInteraction(true);
  }
}

// `FinishQuietly` raises no events, so neither `OnFinished` nor `Apply` runs, and their work is
// repeated here without the fade.
void ItemOutcome::Restore() {
  item->FinishQuietly();
  SetAllActive(hide, false);
  SetAllActive(fade, false);
  for (const auto& shown : show) {
    if (shown && !shown->Get<Findable>() && !shown->Get<ItemForBackpack>()) shown->SetActive(true);
  }

  if (const auto pickUp = node->Get<ItemForBackpack>()) {
    node->SetActive(false);
    // The pick-up is gone, and its belt item may have been used too. The chain ends at an item
    // that is no pick-up, or whose belt item has no outcome.
    if (const auto use = pickUp->BackpackItemDrag()->node->Get<ItemOutcome>()) use->Restore();
  }
}

}  // namespace location

/*
 * Plays the joining of two belt items. The dragged one is put on its partner, both slide apart and
 * rush back together, and the partner takes the final picture while the other disappears under a
 * flash. `SetInEffect` brackets the sequence, lifting both items above the belt and later giving
 * them belt settings again. The completion callback comes last; for a backpack that is
 * `FinishMerge`, which makes the merge lasting.
 */
#include "location/backpack/merge_items_animator.h"

#include "location/location_utils.h"

namespace location {
namespace {

// Leaving the effect sets fixed belt values and does not bring back what the item had before.
// Running tweens are killed first, or they would pull against the moves of the effect.
void SetInEffect(BackpackItemDrag& item, bool isInEffect) {
  tween::Kill(item.node);
  item.srs->sortingLayer = isInEffect ? LocationsUtils::TOP_LAYER_ID : LocationsUtils::OVERLAY_LAYER_ID;
  item.srs->maskInteraction = isInEffect ? MaskInteraction::None : MaskInteraction::Inside;
  item.EnableInteraction(!isInEffect);
}

}  // namespace

void MergeItemsAnimator::Describe(Type<MergeItemsAnimator>& type) {
  type.Required("darkBg", &MergeItemsAnimator::darkBg).Required("glow", &MergeItemsAnimator::glow);
  type.Field("mergePosTr", &MergeItemsAnimator::mergePosTr);
}
REGISTER_COMPONENT(MergeItemsAnimator);

void MergeItemsAnimator::MakeMergeItemsEffect(Ref<BackpackItemDrag> itemDragged, Ref<BackpackItemDrag> itemAtPlace,
                                              Action onCompleted) {
  StartRoutine(MakeMergeItemsCoroutine(itemDragged, itemAtPlace, std::move(onCompleted)));
}

Routine MergeItemsAnimator::MakeMergeItemsCoroutine(Ref<BackpackItemDrag> itemDragged,
                                                    Ref<BackpackItemDrag> itemAtPlace, Action onCompleted) {
  constexpr float kApart = 0.8f, kStep = 0.5f;
  const Ref<Node> dragged = itemDragged->node, staying = itemAtPlace->node;
  // Both must be read before the next step moves the dragged item onto its partner.
  const Vec3 released = dragged->Position(), meeting = staying->Position();

  dragged->SetPosition(meeting);
  SetInEffect(*itemDragged, true);
  SetInEffect(*itemAtPlace, true);
  darkBg->node->SetActive(true);
  tween::Fade(darkBg, 0.7f, 0.9f).From(0);
  tween::MoveX(dragged, meeting.x - kApart, kStep).Ease(Ease::OutSine);
  // Both moves take `kStep`, so awaiting one covers the pair. With the meeting point at x 3 they
  // part to 2.2 and 3.8.
  co_await tween::MoveX(staying, meeting.x + kApart, kStep).Ease(Ease::OutSine);

  tween::Move(dragged, meeting, kStep).Ease(Ease::InQuad);
  co_await tween::Move(staying, meeting, kStep).Ease(Ease::InQuad);

  tween::Fade(darkBg, 0, 0.4f);
  // The pictures lie on each other at this moment, which hides the swap.
  itemAtPlace->srs->sprite = itemAtPlace->FinalMergeState();
  dragged->SetActive(false);
  SoundManager::PlayCraftItemsSound();
  co_await Flash(released);

  darkBg->node->SetActive(false);
  SetInEffect(*itemDragged, false);
  SetInEffect(*itemAtPlace, false);
  onCompleted();
}

Tween MergeItemsAnimator::Flash(Vec3 position) {
  glow->node->SetPosition(position);
  glow->node->SetActive(true);
  glow->color = kWhite;
  // Delay and fade add up to 0.5 s, the length of the returned scaling, so whoever awaits that has
  // waited for both.
  tween::Fade(glow, 0, 0.35f).Delay(0.15f).Ease(Ease::Linear);
  return tween::Scale(glow->node, 1, 0.5f).From(0).Ease(Ease::OutQuad);
}

}  // namespace location

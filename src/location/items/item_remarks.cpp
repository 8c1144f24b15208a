#include "location/items/item_remarks.h"

#include "location/backpack/backpack_item_drag.h"
#include "location/items/item_def_spin.h"
#include "location/items/item_def_swipe.h"

namespace location {
namespace {

/// A thing let go within this many world units of its place was put back, not tried on anything.
constexpr float kPutBackRadius = 1.8f;

}  // namespace

void ItemRemarks::Describe(Type<ItemRemarks>& type) {
  type.Inject(&ItemRemarks::Construct).Needs<GestureDetector>().AfterLoad(&ItemRemarks::Attach);
  type.Field("tapped", &ItemRemarks::tapped).Field("missed", &ItemRemarks::missed);
  type.Field("tooSoon", &ItemRemarks::tooSoon).Field("merged", &ItemRemarks::merged);
  type.Field("missedMerged", &ItemRemarks::missedMerged);
}
REGISTER_COMPONENT(ItemRemarks);

void ItemRemarks::Attach() {
  node->Get<GestureDetector>()->OnTapped.Add(this, &ItemRemarks::OnTapped);
  if (node->Get<ItemDefSwipe>()) node->Get<GestureDetector>()->OnSwiped.Add(this, &ItemRemarks::OnSwiped);
  if (const auto spin = node->Get<ItemDefSpin>()) spin->OnRefused.Add(this, [this] { Answer(tapped); });
  drag = node->Get<ItemDefDrag>();
  if (!drag) return;
  const auto carried = drag.As<BackpackItemDrag>();
  // The target of an item that is still to be combined is only its partner's empty slot.
  drag->OnAreaWhenCannotPlace.Add(this, [this, carried] { wasOnTarget = !carried || !carried->IsMergeable(); });
  drag->OnTouchUpOutsideArea.Add(this, &ItemRemarks::OnDropFailed);
  if (carried) carried->OnCombined.Add(this, &ItemRemarks::OnCombined);
}

void ItemRemarks::OnTapped() {
  // A drag item has answered already, by hopping up.
  if (!drag || tapped.IsAvailable()) Answer(tapped);
}

void ItemRemarks::OnSwiped(SwipeDirection direction) {
  if (!node->Get<ItemDefSwipe>()->Answers(direction)) Answer(tapped);
}

void ItemRemarks::OnDropFailed() {
  const bool isTooSoon = std::exchange(wasOnTarget, false);
  const bool isPutBack = !isTooSoon && glm::distance(Vec2(node->Position()), drag->RestPosition()) < kPutBackRadius;
  if (isPutBack || !node->Get<GestureDetector>()->IsDragged()) return;
  Answer(isTooSoon && tooSoon.IsAvailable() ? tooSoon : missed);
}

void ItemRemarks::OnCombined() {
  missed = missedMerged;
  if (merged.IsAvailable()) Answer(merged);
}

void ItemRemarks::Answer(const EditorText& line) {
  if (line.IsAvailable()) {
    narrativeProvider->ShowMonolog(line.ToNarrative());
  } else {
    SoundManager::PlayWrongGestureSound();
  }
}

}  // namespace location

/*
 * Shows a ring round an item and can raise both over the dark overlay. `HighlightOverDark` notes
 * in `lifted` where each renderer was, and `RemoveHighlight` puts them back from there.
 */
#include "story/00_tutorial/tut_item_glow.h"

#include "location/items/item_def_drag.h"

namespace story::tutorial {

void TutItemGlow::Describe(Type<TutItemGlow>& type) {
  type.Field("_mainSR", &TutItemGlow::_mainSR).Required("_highlightSR", &TutItemGlow::_highlightSR);
  type.Field("destination", &TutItemGlow::destination).AfterLoad(&TutItemGlow::Attach);
}
REGISTER_COMPONENT(TutItemGlow);

void TutItemGlow::Attach() {
  // The picture may be left out of the data if the node has one itself.
  if (!_mainSR) _mainSR = node->Get<SpriteRenderer>();
  Require(bool(_mainSR), "there is no picture to light");

  // After a miss a dragged item returns to its own layer, which is under the overlay.
  if (const auto drag = node->Get<ItemDefDrag>()) {
    drag->OnMovedBackAfterOutsidePlaced.Add(this, [this] {
      if (isOverDark) HighlightOverDark();
    });
  }
}

void TutItemGlow::HighlightOverDark() {
  isOverDark = true;
  HighlightAtOrigin();
  // The destination gets 8, the ring 9 and the item 10, so the item passes in front of both.
  if (destination) Lift(destination, TOP_ORDER - 2);
  Lift(_highlightSR, TOP_ORDER - 1);
  for (const auto& part : _mainSR->node->GetAllInChildren<Renderer>()) Lift(part, TOP_ORDER);
}

void TutItemGlow::Lift(Ref<Renderer> renderer, int order) {
  // Also makes a second call harmless: a renderer already lifted is not noted again with the top
  // layer as its origin.
  if (renderer->sortingLayer >= TOP_LAYER) return;
  lifted.push_back({renderer, renderer->sortingLayer, renderer->sortingOrder, order});
  renderer->SetSorting(TOP_LAYER, order);
}

void TutItemGlow::RemoveHighlight() {
  isOverDark = false;
  _highlightSR->node->SetActive(false);
  // The list is emptied as it is read, so a repeated call restores nothing.
  for (const auto& [renderer, originLayer, originOrder, topOrder] : std::exchange(lifted, {})) {
    const bool isAsLifted = renderer->sortingLayer == TOP_LAYER && renderer->sortingOrder == topOrder;
    if (isAsLifted) renderer->SetSorting(originLayer, originOrder);
  }
}

}  // namespace story::tutorial

/*
 * Raises and hides the clue's note at the bottom bar. `SetUp` supplies its index, text and hand
 * picture, and `Show` then plays the rise followed by the hand's movement.
 */
#include "game/hud/ui_icon_last_item.h"

namespace game {
namespace {

/// Of the bottom bar's height.
constexpr float kShownShare = 0.7f;
constexpr float kRiseOvershoot = 2;

}  // namespace

void UIIconLastItem::Describe(Type<UIIconLastItem>& type) {
  type.Inject(&UIIconLastItem::Construct).Needs<Rect>();
  type.Required("findClueText", &UIIconLastItem::findClueText)
      .Required("hand", &UIIconLastItem::hand)
      .Field("hiddenAnchoresPosition", &UIIconLastItem::hiddenAnchoresPosition)
      .Field("handTopPos", &UIIconLastItem::handTopPos);
  type.Handler("clicked", &UIIconLastItem::clicked);
  type.AfterLoad([](UIIconLastItem& icon) {
    icon.tr = icon.node->Get<Rect>();
    icon.handSr = icon.hand->node->Get<Image>();
  });
}
REGISTER_COMPONENT(UIIconLastItem);

void UIIconLastItem::SetUp(int itemIndex, const Sprite& handSprite) {
  index = itemIndex;
  handSr->sprite = handSprite;
  findClueText->SetText(_generalTexts->lastItemUIText);
}

void UIIconLastItem::Show(float bottomPanelHeight) {
  // Hiding first stops earlier tweens and returns the note to its hidden height, so a repeated
  // `Show` starts from the same place.
  Hide();
  node->SetActive(true);
  // A bar 200 high brings the note to rest at 140.
  tween::AnchoredMoveY(tr, kShownShare * bottomPanelHeight, HINT_MOVE_UP_DURATION).Ease(Ease::OutBack, kRiseOvershoot);
  hand->SetAnchoredY(handTopPos);
  // The delay equals the length of the rise, so the hand moves only once the note is up.
  tween::AnchoredMoveY(hand, 0, HAND_ANIM_DURATION).Delay(HINT_MOVE_UP_DURATION);
}

void UIIconLastItem::Hide() {
  // The tweens are stopped first, or they would go on moving the note after it is placed.
  tween::Kill(tr);
  tween::Kill(hand);
  tr->SetAnchoredPosition({0, hiddenAnchoresPosition});
  node->SetActive(false);
}

}  // namespace game

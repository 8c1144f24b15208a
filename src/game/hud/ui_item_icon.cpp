/*
 * Drives the picture of one hidden object in the bottom bar: taps move it up and down, and a hand
 * stamps it as found. SetUp ties it to a findable and puts it at rest; after Clear, taps and
 * updates do nothing. A tap starts a short motion and raises OnIconSelected, while the end of a
 * stamp is handled by the two hand handlers registered in Describe.
 */
#include "game/hud/ui_item_icon.h"

namespace game {
namespace {

constexpr float kPopHeight = 13;
constexpr float kPopSeconds = 0.2f;
constexpr float kPopOvershoot = 5;
constexpr float kDropSeconds = 0.1f;

}  // namespace

void UIItemIcon::Describe(Type<UIItemIcon>& type) {
  type.Required("container", &UIItemIcon::container)
      .Required("hand", &UIItemIcon::hand)
      .Required("handImage", &UIItemIcon::handImage)
      .Required("itemImage", &UIItemIcon::itemImage)
      .Required("pinImage", &UIItemIcon::pinImage)
      .Required("markImage", &UIItemIcon::markImage)
      .Required("pinRed", &UIItemIcon::pinRed)
      .Required("pinGreen", &UIItemIcon::pinGreen)
      .Required("markActive", &UIItemIcon::markActive)
      .Required("markPassive", &UIItemIcon::markPassive)
      .Required("darkOverlay", &UIItemIcon::darkOverlay);
  type.Handler("clicked", &UIItemIcon::clicked)
      .Handler("handStamped", &UIItemIcon::handStamped)
      .Handler("handAnimFinished", &UIItemIcon::handAnimFinished);
  type.Needs<Animator>().AfterLoad([](UIItemIcon& icon) { icon.animator = icon.node->Get<Animator>(); });
}
REGISTER_COMPONENT(UIItemIcon);

void UIItemIcon::SetUp(Ref<location::Findable> findable, const Sprite& handSprite) {
  Findable = findable;
  Index = findable->Index();
  itemImage->sprite = findable->UIIconSprite();
  handImage->sprite = handSprite;
  hand->node->SetActive(false);
  ShowDarkOverlay(false);
  UpdateItem();
  Unselect();
  // Read after Unselect has put the container at rest; read earlier, a picture still popped up
  // would give a raised height.
  originAnchoredY = container->AnchoredPosition().y;
}

void UIItemIcon::Clear() {
  Findable = {};
  OnIconSelected.Clear();
  animator->Stop();
  ShowDarkOverlay(false);
  Unselect();
}

void UIItemIcon::clicked() {
  if (!Findable || Findable->IsFound() || isPopping) return;
  // Drops further taps until the motion completes, so a quick second tap neither restarts it nor
  // reaches the listeners.
  isPopping = true;
  tween::Kill(container);

  Tween motion;
  if (IsPopped) {
    motion = tween::AnchoredMoveY(container, originAnchoredY, kDropSeconds).Ease(Ease::Linear);
  } else {
    container->SetAnchoredPosition(originPos);
    motion = tween::AnchoredMoveY(container, originPos.y + kPopHeight, kPopSeconds).Ease(Ease::InBack, kPopOvershoot);
  }
  motion.OnComplete(this, [this] { isPopping = false; });

  // Flipped before the listeners run, so they already read true for a picture that is only
  // starting to rise.
  IsPopped = !IsPopped;
  OnIconSelected.Invoke(this);
}

void UIItemIcon::Unselect() {
  // The running motion is killed below, so isPopping is cleared by hand; left set, it would block
  // later taps.
  IsPopped = isPopping = false;
  tween::Kill(container);
  container->node->SetLocalPosition(originPos);
}

void UIItemIcon::Stamp(const Sprite& handSprite) {
  handImage->sprite = handSprite;
  hand->node->SetActive(true);
  animator->Play("HandAnim");
}

void UIItemIcon::UpdateItem() {
  if (!Findable) return;
  pinImage->sprite = Findable->IsFound() ? pinGreen : pinRed;
  // An object found only in an earlier run gets the green pin with the passive mark; one not found
  // gets the red pin and no mark.
  markImage->sprite = Findable->IsCurrentlyFound() ? markActive : markPassive;
  markImage->node->SetActive(Findable->IsFound());
}

}  // namespace game

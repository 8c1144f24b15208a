#include "game/menus/map/kept_on_screen.h"

#include "engine/draw/canvas.h"

namespace game {

void KeptOnScreen::Describe(Type<KeptOnScreen>& type) {
  type.Needs<Rect>();
  type.Field("margin", &KeptOnScreen::margin);
}
REGISTER_COMPONENT(KeptOnScreen);

void KeptOnScreen::OnFirstFrame() {
  if (!node->Get<Group>()) node->Add<Group>();
  restX = node->Get<Rect>()->AnchoredPosition().x;
  isReady = true;
}

// In the parent's space, where the label slides; the screen is the box of the outermost canvas.
void KeptOnScreen::OnFrameEnd() {
  const Ref<Node> parent = node->Parent();
  Ref<Node> screen;
  for (Ref<Node> above = parent; above; above = above->Parent()) {
    if (above->Get<Canvas>()) screen = above;
  }
  if (!isReady || !parent || !screen) return;

  const Ref<Rect> rect = node->Get<Rect>();
  const auto inParent = [&](float x) { return parent->WorldToLocal(screen->LocalToWorld(Vec2(x, 0))).x; };
  const float left = inParent(screen->box.min.x + margin), right = inParent(screen->box.max.x - margin);
  const float half = rect->Width() / 2;
  const float x = rect->AnchoredPosition().x, middle = node->LocalPosition().x - x + restX;

  float shift = 0;
  if (middle - half < left) shift = left - (middle - half);
  if (middle + half > right) shift = right - (middle + half);
  // Past half its width it would leave its parent behind and lie over its neighbours' names: a label that cannot be
  // read whole within that is not shown at all.
  if (const Ref<Group> group = node->Get<Group>()) group->alpha = std::abs(shift) <= half ? 1 : 0;
  shift = std::clamp(shift, -half, half);
  if (std::abs(restX + shift - x) > 0.5f) rect->SetAnchoredX(restX + shift);
}

}  // namespace game

#include "core/narrative/voiced/narrative_cloud_scroll.h"

namespace core {

void NarrativeCloud_Scroll::Describe(Type<NarrativeCloud_Scroll>& type) {
  using Self = NarrativeCloud_Scroll;
  type.Required("text", &Self::text).Required("scrollBg", &Self::scrollBg);
  type.Required("scrollPointer", &Self::scrollPointer);
  type.Field("startPointerYPos", &Self::startPointerYPos).Field("endPointerYPos", &Self::endPointerYPos);
  type.Check([](Self& self) {
    Require(bool(self.node->Get<INarrativeCloudGestureDetection>()), "Scrolling needs a gesture detector beside it");
  });
}
REGISTER_COMPONENT(NarrativeCloud_Scroll);

void NarrativeCloud_Scroll::OnCreated() {
  node->Get<INarrativeCloudGestureDetection>()->AddListener(this);
  initialTextLocalPos = text->node->LocalPosition();
  scrollBg->SetActive(false);
}

void NarrativeCloud_Scroll::TouchedDown(Vec2 mousePos) {
  canScroll = text->Overflows() && text->CharacterCount() > 0;
  if (!canScroll) return;
  prevPosY = mousePos.y;
  boarderScrollDownY = initialTextLocalPos.y - text->CharacterBox(text->CharacterCount() - 1).min.y;
  scrollBg->SetActive(true);
  UpdateScrollPointerPos();
  OnTouchedDown.Invoke();
}

void NarrativeCloud_Scroll::Dragged(Vec2 mousePos) {
  if (!canScroll) return;
  const Vec2 position = text->node->LocalPosition();
  const float y = position.y + mousePos.y - std::exchange(prevPosY, mousePos.y);
  text->node->SetLocalPosition(Vec2(position.x, glm::clamp(y, initialTextLocalPos.y, boarderScrollDownY)));
  UpdateScrollPointerPos();
}

void NarrativeCloud_Scroll::TouchedUp() {
  scrollBg->SetActive(false);
  OnTouchedUp.Invoke();
}

void NarrativeCloud_Scroll::UpdateScrollPointerPos() {
  const float range = boarderScrollDownY - initialTextLocalPos.y;
  const float moved = text->node->LocalPosition().y - initialTextLocalPos.y;
  const float share = range == 0 ? 0 : glm::clamp(moved / range, 0.0f, 1.0f);
  const float top = startPointerYPos.value_or(scrollBg->box.max.y - scrollPointer->box.max.y);
  const float bottom = endPointerYPos.value_or(scrollBg->box.min.y - scrollPointer->box.min.y);
  scrollPointer->SetLocalPosition(Vec2(scrollPointer->LocalPosition().x, Lerp(top, bottom, share)));
}

}  // namespace core

/*
 * Moves a label up and down with the pointer, between its starting height and a limit that depends
 * on the text. A press decides whether the text can scroll and works out the limit, and the drags
 * that follow rely on both. The thumb of the bar is placed again after each move, from the share
 * of the range that the text has covered.
 */
#include "core/narrative/voiced/narrative_cloud_scroll.h"

namespace core {

void NarrativeCloud_Scroll::Describe(Type<NarrativeCloud_Scroll>& type) {
  using Self = NarrativeCloud_Scroll;
  type.Required("_text", &Self::_text).Required("_scrollBg", &Self::_scrollBg);
  type.Required("_scrollPointer", &Self::_scrollPointer);
  type.Field("_startPointerYPos", &Self::_startPointerYPos).Field("_endPointerYPos", &Self::_endPointerYPos);
  type.Check([](Self& self) {
    Require(bool(self.node->Get<INarrativeCloudGestureDetection>()), "Scrolling needs a gesture detector beside it");
  });
}
REGISTER_COMPONENT(NarrativeCloud_Scroll);

void NarrativeCloud_Scroll::OnCreated() {
  node->Get<INarrativeCloudGestureDetection>()->AddListener(this);
  _initialTextLocalPos = _text->node->LocalPosition();
  _scrollBg->SetActive(false);
}

void NarrativeCloud_Scroll::TouchedDown(Vec2 mousePos) {
  _canScroll = _text->Overflows() && _text->CharacterCount() > 0;
  if (!_canScroll) return;
  _prevPosY = mousePos.y;
  // At this height the bottom of the last character sits where the label's origin stood at first:
  // from a y of 10, with that bottom at -200, the limit is 210. It is worked out at each press
  // because the text may have changed since the last.
  _boarderScrollDownY = _initialTextLocalPos.y - _text->CharacterBox(_text->CharacterCount() - 1).min.y;
  _scrollBg->SetActive(true);
  UpdateScrollPointerPos();
  OnTouchedDown.Invoke();
}

void NarrativeCloud_Scroll::Dragged(Vec2 mousePos) {
  if (!_canScroll) return;
  const Vec2 position = _text->node->LocalPosition();
  // Only the movement since the last call counts, so a text held at a limit turns back as soon as
  // the finger does.
  const float y = position.y + mousePos.y - std::exchange(_prevPosY, mousePos.y);
  _text->node->SetLocalPosition(Vec2(position.x, glm::clamp(y, _initialTextLocalPos.y, _boarderScrollDownY)));
  UpdateScrollPointerPos();
}

void NarrativeCloud_Scroll::TouchedUp() {
  _scrollBg->SetActive(false);
  // Raised for each release, even if the press found nothing to scroll and OnTouchedDown was not
  // raised.
  OnTouchedUp.Invoke();
}

void NarrativeCloud_Scroll::UpdateScrollPointerPos() {
  const float range = _boarderScrollDownY - _initialTextLocalPos.y;
  const float moved = _text->node->LocalPosition().y - _initialTextLocalPos.y;
  // A text that has moved 50 of 200 gives a share of 0.25. With a bar from -100 to 100, a thumb
  // from -10 to 10 and no ends set, the ends are 90 and -90, so the thumb stands at 45.
  const float share = range == 0 ? 0 : glm::clamp(moved / range, 0.0f, 1.0f);
  const float top = _startPointerYPos.value_or(_scrollBg->box.max.y - _scrollPointer->box.max.y);
  const float bottom = _endPointerYPos.value_or(_scrollBg->box.min.y - _scrollPointer->box.min.y);
  _scrollPointer->SetLocalPosition(Vec2(_scrollPointer->LocalPosition().x, Lerp(top, bottom, share)));
}

}  // namespace core

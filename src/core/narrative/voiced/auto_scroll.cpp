/*
 * Turns the index of a typed character into an upward glide of its label by whole lines. Each
 * request moves a stored destination and restarts the tween towards it, so a glide cut short loses
 * no distance. The text is measured at the first request, so the label must hold it by then.
 */
#include "core/narrative/voiced/auto_scroll.h"

namespace core {

void AutoScroll::Scroll(int typedSymbolIndex) {
  if (Reach(_labelText->CharactersBefore(typedSymbolIndex + 1) - 1)) Glide();
}

void AutoScroll::ScrollToTheEnd() {
  Reach(_labelText->CharactersBefore(_textCharacterCount) - 1);
  // Glides even if the end is in view already, which brings back a label that was moved away from
  // `targetY`.
  Glide();
}

void AutoScroll::InitScroll() {
  InitTextSize();
  _scrollInited = true;
}

void AutoScroll::InitTextSize() {
  _textNeedToScrollYPos = targetY + _labelText->node->box.min.y;
  _symbolHeight = _labelText->CharacterCount() > 0 ? _labelText->CharacterBox(0).Size().y : 0;
}

bool AutoScroll::Reach(int character) {
  // No printed character has been reached yet, as when a text opens with a tag.
  if (character < 0) return false;
  if (!_scrollInited) InitScroll();
  const float hidden = _textNeedToScrollYPos - (targetY + _labelText->CharacterBox(character).min.y);
  // The very bottom of a line is blank, so a sliver of it may stay out of view.
  const float lines = std::ceil(hidden / _symbolHeight - 0.1f);
  if (!(lines > 0)) return false;
  targetY += lines * _symbolHeight;
  return true;
}

void AutoScroll::Glide() {
  const Ref<Node> node = _labelText->node;
  tween::Kill(node);
  tween::LocalMoveY(node, targetY, 0.15f).Ease(Ease::Linear);
}

}  // namespace core

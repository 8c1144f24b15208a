#include "core/narrative/voiced/auto_scroll.h"

namespace core {

void AutoScroll::Scroll(int typedSymbolIndex) {
  if (Reach(labelText->CharactersBefore(typedSymbolIndex + 1) - 1)) Glide();
}

void AutoScroll::ScrollToTheEnd() {
  Reach(labelText->CharacterCount() - 1);
  Glide();
}

void AutoScroll::InitScroll() {
  InitTextSize();
  scrollInited = true;
}

void AutoScroll::InitTextSize() {
  textNeedToScrollYPos = targetY + labelText->node->box.min.y;
  symbolHeight = labelText->CharacterCount() > 0 ? labelText->CharacterBox(0).Size().y : 0;
}

bool AutoScroll::Reach(int character) {
  if (character < 0) return false;
  if (!scrollInited) InitScroll();
  const float hidden = textNeedToScrollYPos - (targetY + labelText->CharacterBox(character).min.y);
  // The very bottom of a line is blank, so a sliver of it may stay out of view.
  const float lines = std::ceil(hidden / symbolHeight - 0.1f);
  if (!(lines > 0)) return false;
  targetY += lines * symbolHeight;
  return true;
}

void AutoScroll::Glide() {
  const Ref<Node> node = labelText->node;
  tween::Kill(node);
  tween::LocalMoveY(node, targetY, 0.15f).Ease(Ease::Linear);
}

}  // namespace core

#pragma once

#include "core/core.h"
#include "engine/text/label.h"

namespace core {

/// Moves a label up by whole lines, to keep what is being revealed inside the box where the label stood at first.
class AutoScroll {
 public:
  AutoScroll(Ref<Label> labelText, int textCharacterCount)
      : _labelText(labelText), _textCharacterCount(textCharacterCount), targetY(labelText->node->LocalPosition().y) {}

  /// The index counts tags too.
  void Scroll(int typedSymbolIndex);
  void ScrollToTheEnd();

  /// Measures the text. The two above do so by themselves.
  void InitScroll();

 private:
  void InitTextSize();
  /// Moves `targetY` on until that character is in view, and tells whether it had to.
  bool Reach(int character);
  void Glide();

  Ref<Label> _labelText;
  /// With its tags.
  int _textCharacterCount;
  /// Where the label is, or is on its way to.
  float targetY;
  /// The bottom edge of what is in view, in the space of the label's parent.
  float _textNeedToScrollYPos = 0;
  float _symbolHeight = 0;
  bool _scrollInited = false;
};

}  // namespace core

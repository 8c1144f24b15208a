#pragma once

#include "core/core.h"
#include "engine/text/label.h"

namespace core {

/// A page that grows in a label. It is laid out whole from the start and uncovered as it is typed, so that no word
/// jumps to the next line and no tag is ever seen half-typed.
class TypedPage {
 public:
  /// `fitter` is a hidden twin of the label that shrinks to fit; the page takes the size that it finds.
  void Start(Ref<Label> target, Label& fitter, const std::string& page) {
    fitter.SetText(page);
    label = target;
    label->SetText(page);
    label->size = fitter.FittedSize();
    label->visibleCount = typed = 0;
  }

  void TypeLetter() { label->visibleCount = label->CharactersBefore(++typed); }

 private:
  Ref<Label> label;
  int typed = 0;
};

}  // namespace core

/*
 * Sizes a Rect to its Label and remembers text, style and size, so that an unchanged label is not
 * measured again.
 */
#include "engine/ui/fit_text.h"

#include "engine/ui/rect.h"

namespace engine {

void FitText::Describe(Type<FitText>& type) {
  type.Needs<Rect>().Needs<Label>().Field("dimension", &FitText::dimension).Shorthand("dimension");
}
REGISTER_COMPONENT(FitText);

void FitText::Fit() {
  const Label& label = *node->Get<Label>();
  Rect& rect = *node->Get<Rect>();
  if (label.Text() == text && style == label && rect.Size() == size) return;

  if (dimension == Dimension::Height) {
    rect.SetHeight(std::ceil(label.PreferredSize(rect.Width()).y));
  } else {
    // A width of 40.2 becomes 42, rounded up with one unit to spare.
    rect.SetWidth(std::ceil(label.PreferredSize().x) + 1);
  }
  text = label.Text();
  style = label;
  size = rect.Size();
}

}  // namespace engine

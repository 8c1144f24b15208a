#include "game/widgets/scroll_end_marks.h"

namespace game {
namespace {

/// Of a view, what a tap scrolls, so that the last thing seen stays in sight.
constexpr float kPageShare = 0.8f;
constexpr float kScrollSeconds = 0.35f;
/// How near an end counts as there, in scroll values.
constexpr float kAtEnd = 0.01f;

}  // namespace

void ScrollEndMarks::Describe(Type<ScrollEndMarks>& type) {
  using S = ScrollEndMarks;
  type.Required("scrollView", &S::scrollView).Required("back", &S::back).Required("on", &S::on);
  type.Handler("ScrollBack", &S::ScrollBack).Handler("ScrollOn", &S::ScrollOn);
}
REGISTER_COMPONENT(ScrollEndMarks);

float ScrollEndMarks::Page() const {
  const Ref<Rect> view = scrollView->node->Get<Rect>();
  const int axis = AxisOf(scrollView->direction);
  const float seen = view->Size()[axis], whole = scrollView->content->Size()[axis];
  return whole > seen ? seen / (whole - seen) : 0;
}

void ScrollEndMarks::OnFrameEnd() {
  const bool runsOn = Page() > 0;
  const float value = scrollView->Value();
  back->SetActive(runsOn && value > kAtEnd);
  on->SetActive(runsOn && value < 1 - kAtEnd);
}

void ScrollEndMarks::ScrollBy(float pages) {
  scrolling.Kill();
  const float to = std::clamp(scrollView->Value() + pages * kPageShare * Page(), 0.0f, 1.0f);
  const auto scroll = [this](float value) { scrollView->SetValue(value); };
  scrolling = tween::Value(this, scrollView->Value(), to, kScrollSeconds, scroll).Ease(Ease::OutQuad);
}

}  // namespace game

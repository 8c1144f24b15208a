/*
 * Keeps which of a digit's segments are lit and translates between that pattern and a number.
 * Toggles, restored states and forced numbers all end in `segmentStates`, the one record that
 * `GetValue` reads, and the segment nodes are switched on or off to match it. `NumberSegmentMap`
 * serves both ways: to draw a number and to recognise one.
 */
#include "story/05_school/digits/digit.h"

namespace story::school {
namespace {

constexpr std::array<bool, Digit::kSegments> Lit(std::initializer_list<int> lit) {
  std::array<bool, Digit::kSegments> flags{};
  for (const int segment : lit) flags.at(segment) = true;
  return flags;
}

}  // namespace

const std::array<std::array<bool, Digit::kSegments>, 10> Digit::NumberSegmentMap{
    Lit({0, 1, 2, 4, 5, 6}), Lit({2, 5}),       Lit({0, 2, 3, 4, 6}),
    Lit({0, 2, 3, 5, 6}),    Lit({1, 2, 3, 5}), Lit({0, 1, 3, 5, 6}),
    Lit({0, 1, 3, 4, 5, 6}), Lit({0, 2, 5}),    Lit({0, 1, 2, 3, 4, 5, 6}),
    Lit({0, 1, 2, 3, 5, 6}),
};

void Digit::Describe(Type<Digit>& type) {
  type.Required("segments", &Digit::segments).Field("isMiddleSegmentOnInitially", &Digit::isMiddleSegmentOnInitially);
  type.Check([](const Digit& self) { Require(self.segments.size() == kSegments, "a digit has seven segments"); });
}
REGISTER_COMPONENT(Digit);

// The starting pattern comes from which segment nodes are active. A segment without a node starts
// dark but still counts when the digit is read.
void Digit::OnCreated() {
  for (int i = 0; i < kSegments; ++i) {
    if (const Ref<Node> segment = segments.at(i)) segmentStates.at(i) = segment->IsActive();
  }
  segmentStates.at(kMiddle) = isMiddleSegmentOnInitially;
  UpdateVisuals();
}

void Digit::UpdateVisuals() {
  for (int i = 0; i < kSegments; ++i) {
    if (const Ref<Node> segment = segments.at(i)) segment->SetActive(segmentStates.at(i));
  }
}

void Digit::ToggleSegment(int segmentIndex) {
  if (segmentIndex < 0 || segmentIndex >= kSegments || segmentIndex == kMiddle) return;
  segmentStates.at(segmentIndex) = !segmentStates.at(segmentIndex);
  UpdateVisuals();
}

// The middle flag is copied from the digit into each pattern before comparing, so it can't cause a
// mismatch. With 2, 3 and 5 lit, the pattern for 1 (2 and 5) gains the middle and matches, giving
// 1.
int Digit::GetValue() const {
  for (int number = 0; number < std::ssize(NumberSegmentMap); ++number) {
    auto pattern = NumberSegmentMap.at(number);
    pattern.at(kMiddle) = segmentStates.at(kMiddle);
    if (std::ranges::equal(pattern, segmentStates)) return number;
  }
  return -1;
}

void Digit::SetState(const State& newState) {
  if (newState.size() != segments.size()) return;
  segmentStates = newState;
  UpdateVisuals();
}

void Digit::ForceDisplayNumber(int number) {
  if (number < 0 || number > 9) return;
  const auto& pattern = NumberSegmentMap.at(number);
  SetState(State(pattern.begin(), pattern.end()));
}

// Unlit segments cost no time: 4 lights four segments, so at a delay of 0.05 it takes 0.1 + 4 ×
// 0.05 = 0.3 seconds. The middle segment is overwritten too, unlike in `ToggleSegment`.
Routine Digit::ForceDisplayNumberAnimated(int number, float segmentDelay) {
  if (number < 0 || number > 9) co_return;
  segmentStates.assign(kSegments, false);
  UpdateVisuals();
  co_await Seconds(2 * segmentDelay);
  for (int i = 0; i < kSegments; ++i) {
    if (!NumberSegmentMap.at(number).at(i)) continue;
    if (const Ref<Node> segment = segments.at(i)) segment->SetActive(true);
    segmentStates.at(i) = true;
    co_await Seconds(segmentDelay);
  }
}

}  // namespace story::school

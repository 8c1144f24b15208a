/*
 * Counts taps and restarts the wait at each one, then judges the whole series once it has been
 * quiet for the delay.
 */
#include "story/09_bills_house/single_tap_answer.h"

namespace story::bills_house {

void SingleTapAnswer::Describe(Type<SingleTapAnswer>& type) {
  type.Needs<GestureDetector>().Field("delay", &SingleTapAnswer::delay);
  type.Field("OnSingleTap", &SingleTapAnswer::OnSingleTap);
}
REGISTER_COMPONENT(SingleTapAnswer);

void SingleTapAnswer::OnFirstFrame() {
  item = node->Get<ItemInter>();
  node->Get<GestureDetector>()->OnTapped.Add(this, &SingleTapAnswer::Tapped);
}

void SingleTapAnswer::Tapped() {
  ++taps;
  waited = 0;
}

void SingleTapAnswer::OnFrame() {
  if (taps == 0) return;
  waited += Time::Delta();
  if (waited < delay) return;
  // With a delay of 0.6, taps at 0 and 0.4 seconds are judged at about 1.0 as two, and nothing is
  // invoked.
  const bool isLone = std::exchange(taps, 0) == 1;
  if (isLone && (!item || item->IsInteractionEnabled())) OnSingleTap.Invoke();
}

}  // namespace story::bills_house

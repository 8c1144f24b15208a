#pragma once

#include "location/gestures/gesture_detector.h"
#include "location/items/item_inter.h"

namespace story::bills_house {

using namespace location;

/// For a thing that opens to two quick taps: a lone tap is answered once the second has had its time to come, so that
/// the answer never stands in the way of the double tap.
class SingleTapAnswer : public Behaviour {
 public:
  static void Describe(Type<SingleTapAnswer>& type);

  /// Seconds that a second tap may take.
  float delay = 0.6f;
  Event<> OnSingleTap;

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  void Tapped();

  Ref<ItemInter> item;
  int taps = 0;
  float waited = 0;
};

}  // namespace story::bills_house

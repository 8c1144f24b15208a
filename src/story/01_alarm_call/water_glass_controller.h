#pragma once

#include "location/items/item_def_drag.h"

namespace story::alarm_call {

using namespace location;

/// Turns the glass of water into medicine. A rig stands in for the glass while the tablets dissolve.
class WaterGlassController : public Behaviour {
 public:
  static void Describe(Type<WaterGlassController>& type);

  void OnTabletsDragToWaterGlass();

 private:
  void OnFirstFrame() override;
  void OnDissolved();

  Ref<ItemDefDrag> waterGlass;
  Ref<Node> water, medicine, tablets;
  Ref<Rig> skeletonAnimation;
  SoundInfo medicineSoundInfo;
};

}  // namespace story::alarm_call

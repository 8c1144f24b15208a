/*
 * Swaps the glass for a rig while the tablets dissolve, then brings it back holding medicine.
 * OnTabletsDragToWaterGlass starts the animation, and the end of that animation calls OnDissolved
 * through the listener added in OnFirstFrame.
 */
#include "story/01_alarm_call/water_glass_controller.h"

namespace story::alarm_call {

void WaterGlassController::Describe(Type<WaterGlassController>& type) {
  using Self = WaterGlassController;
  type.Required("waterGlass", &Self::waterGlass).Required("skeletonAnimation", &Self::skeletonAnimation);
  type.Required("water", &Self::water).Required("medicine", &Self::medicine).Required("tablets", &Self::tablets);
  type.Field("medicineSoundInfo", &Self::medicineSoundInfo);
  type.Handler("OnTabletsDragToWaterGlass", &Self::OnTabletsDragToWaterGlass);
  type.Check([](Self& self) {
    // The animation is played as the first in the list, without a name, so a second one would
    // leave the choice to the list's order.
    Require(self.skeletonAnimation->GetFigure().animations.size() == 1, "its rig must have just the one animation");
  });
}
REGISTER_COMPONENT(WaterGlassController);

void WaterGlassController::OnFirstFrame() {
  skeletonAnimation->OnComplete.Add(this, [this](const Playback&) { OnDissolved(); });
}

void WaterGlassController::OnTabletsDragToWaterGlass() {
  skeletonAnimation->node->SetActive(true);
  waterGlass->node->SetActive(false);
  // The glass cannot be used until OnDissolved turns this on again.
  waterGlass->EnableInteraction(false);
  skeletonAnimation->Play(skeletonAnimation->GetFigure().animations.begin()->first);
  SoundManager::PlaySound(medicineSoundInfo);
}

void WaterGlassController::OnDissolved() {
  skeletonAnimation->node->SetActive(false);
  waterGlass->node->SetActive(true);
  water->SetActive(false);
  medicine->SetActive(true);
  tablets->SetActive(true);
  waterGlass->EnableInteraction(true);
}

}  // namespace story::alarm_call

/*
 * Turns presses on a collider into a sound and an event, and can switch that collider off, with a
 * tint to show it. Both button classes share this code and differ in whether they count as an
 * IInteractable. Init gathers the collider, the picture and its colour, and runs either on the
 * first frame or on the first switch, whichever comes first.
 */
#include "location/gestures/click_catcher.h"

#include "location/location_utils.h"

namespace location {

void PressButton::Describe(Type<PressButton>& type) {
  type.Needs<Collider>().Check([](PressButton& self) { RequireFingerSized(*self.node->Get<Collider>()); });
  type.Field("changeDisableStateColor", &PressButton::changeDisableStateColor);
  type.Field("disableStateColor", &PressButton::disableStateColor).Field("clickSound", &PressButton::clickSound);
  type.Field("OnClicked", &PressButton::OnClicked).Shorthand("OnClicked");
  // Bound here in the base, so that scene files can switch either kind of button by the same name.
  type.Handler("ClickOnButton", &PressButton::ClickOnButton).Handler("EnableInteraction", &PressButton::SwitchCollider);
}

void ClickCatcher::Describe(Type<ClickCatcher>& type) {
  type.Base<PressButton>().Bool("IsInteractionEnabled", &ClickCatcher::IsInteractionEnabled);
}
REGISTER_COMPONENT(ClickCatcher);

void MiniClickCatcher::Describe(Type<MiniClickCatcher>& type) { type.Base<PressButton>(); }
REGISTER_COMPONENT(MiniClickCatcher);

void PressButton::Init() {
  isInit = true;
  col = node->Get<Collider>();
  sr = node->Get<SpriteRenderer>();
  hasSpriteRenderer = bool(sr);
  if (hasSpriteRenderer) originColor = sr->color;
  // Must follow the lines above: it reads the collider and may overwrite the colour that was just
  // saved.
  UpdateDisableState();
}

void PressButton::OnFirstFrame() {
  // A second Init would take the disabled tint for the button's own colour.
  if (!isInit) Init();
}

void PressButton::OnPointerDown() {
  // A press on UI that lies over the button is dropped. A direct call of ClickOnButton skips this
  // test.
  if (!LocationsUtils::IsPointerOverUIObject()) ClickOnButton();
}

void PressButton::ClickOnButton() {
  SoundManager::PlaySound(clickSound);
  OnClicked.Invoke();
}

void PressButton::UpdateDisableState() {
  // The tint follows the collider's actual state, so SwitchCollider sets that first.
  if (hasSpriteRenderer && changeDisableStateColor) sr->color = col->IsEnabled() ? originColor : disableStateColor;
}

void PressButton::SwitchCollider(bool enable) {
  if (!isInit) Init();
  col->SetEnabled(enable);
  UpdateDisableState();
}

}  // namespace location

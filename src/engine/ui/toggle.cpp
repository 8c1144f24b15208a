/*
 * Keeps a flag and the nodes for its two states in step; `SetOn` ends early when nothing changes,
 * `SetOnSilently` never raises the event.
 */
#include "engine/ui/toggle.h"

namespace engine {

void Toggle::Describe(Type<Toggle>& type) {
  type.Base<Button>().Field("isOn", &Toggle::isOn).Field("whenOn", &Toggle::whenOn).Field("whenOff", &Toggle::whenOff);
  type.Field("onValueChanged", &Toggle::onValueChanged).Handler("SetOn", &Toggle::SetOn).Bool("isOn", &Toggle::isOn);
  type.AfterLoad([](Toggle& toggle) {
    // Brings both nodes in line with the loaded `isOn`; `SetOn` would stop at the unchanged value.
    toggle.SetOnSilently(toggle.isOn);
    toggle.onClick.Add(&toggle, [&toggle] { toggle.SetOn(!toggle.isOn); });
  });
}
REGISTER_COMPONENT(Toggle);

void Toggle::SetOn(bool on) {
  if (on == isOn) return;
  SetOnSilently(on);
  onValueChanged.Invoke(on);
}

void Toggle::SetOnSilently(bool on) {
  isOn = on;
  if (whenOn) whenOn->SetActive(on);
  if (whenOff) whenOff->SetActive(!on);
}

}  // namespace engine

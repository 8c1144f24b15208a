#include "story/08_radio_station/tv_controller.h"

namespace story::radio_station {

Ref<TVController> TVController::Instance;

void TVController::Describe(Type<TVController>& type) {
  using Self = TVController;
  type.Required("_minigame", &Self::_minigame).Required("_presentAnim", &Self::_presentAnim);
  type.Required("_buttons", &Self::_buttons).Required("_noise", &Self::_noise);
  type.Required("_colorMaterial", &Self::_colorMaterial).Required("_hbSound", &Self::_hbSound);
  type.Field("_noiseSound", &Self::_noiseSound);
  type.Handler("ColorIsBack", &Self::ColorIsBack).Handler("NoiseIsRemoved", &Self::NoiseIsRemoved);
  type.Handler("KnobRotated", &Self::KnobRotated).Bool("IsSolved", &Self::IsSolved);
}
REGISTER_COMPONENT(TVController);

void TVController::OnFirstFrame() {
  if (Instance && Instance != Ref(this)) {
    node->Destroy();
    return;
  }
  Instance = this;
  _minigame->UI()->OnSkipClicked.Add(this, &TVController::Skip);
  _presentAnim->OnAnimationComplete.Add(this, [this] { presenting.Release(); });
}

void TVController::OnEnabled() { StartRoutine(ResumeSounds()); }

Routine TVController::ResumeSounds() {
  // The sounds' own objects come back with this one, and play only once they are running. The hiss goes with the noise.
  co_await NextFrame();
  if (_noiseSound && !_noiseIsRemoved && !_noiseSound->IsPlaying()) _noiseSound->PlayClip();
  if (_findableActivated && !_hbSound->IsPlaying()) _hbSound->PlayClip();
}

void TVController::OnDisabled() {
  if (_hbSound->IsPlaying()) _hbSound->StopClip();
}

void TVController::ColorIsBack() {
  _colorIsSet = true;
  CheckForWin();
}

void TVController::NoiseIsRemoved() {
  _noiseIsRemoved = true;
  CheckForWin();
}

void TVController::KnobRotated() {
  if (_noiseSound) _noiseSound->StopClip();
}

void TVController::CheckForWin() {
  if (!_colorIsSet || !_noiseIsRemoved) return;
  _findableActivated = true;
  presenting = WaysOutHold(*node);
  _presentAnim->PlayAnimation();
  if (!_hbSound->IsPlaying()) _hbSound->PlayClip();
}

void TVController::Skip() {
  for (const auto& button : _buttons) button->SetEnabled(false);
  _colorMaterial->material.SetFloat("_GrayPhase", 0);
  _noise->SetActive(false);
  NoiseIsRemoved();
  ColorIsBack();
}

void RotatorWithShader::Describe(Type<RotatorWithShader>& type) {
  using Self = RotatorWithShader;
  type.Needs<Collider>().Field("shaderPropertyName", &Self::shaderPropertyName);
  type.Field("_rotateSound", &Self::_rotateSound).Field("OnLetGoTooSoon", &Self::OnLetGoTooSoon);
  type.Bool("IsLocked", &Self::IsLocked);
}

REGISTER_COMPONENT(RotatorWithShader);

void RotatorWithShader::OnFirstFrame() {
  currentZRotation = std::clamp(node->LocalAngle(), -360.0f, 0.0f);
  WriteValue();
}

void RotatorWithShader::OnPointerDown() {
  isPressed = true;
  isDragging = false;
  // The knob turns about its own middle: a finger that takes hold at the rim and goes round the knob turns it as far
  // as it goes. Taken about the press point, such a turn came to half of that or less.
  const Ref<Camera> camera = Camera::Main();
  rotationCenter = camera ? camera->WorldToScreen(Vec2(node->Position())) : Input::Pointer();
  OnPressed();
  if (_rotateSound) _rotateSound->PlayClip();
}

float RotatorWithShader::PointerAngle() const {
  const Vec2 from = Input::Pointer() - rotationCenter;
  return glm::degrees(std::atan2(from.y, from.x));
}

void RotatorWithShader::OnPointerHeld() {
  if (!isPressed) return;
  const float angle = PointerAngle();
  if (!std::exchange(isDragging, true)) lastAngle = angle;
  // A jump of more than half a turn counts as the shorter turn the other way.
  const float step = ShortestTurn(lastAngle, angle);
  currentZRotation = std::clamp(currentZRotation + step, -360.0f, 0.0f);
  node->SetLocalAngle(currentZRotation);
  lastAngle = angle;
  WriteValue();
}

void RotatorWithShader::OnPointerUp() {
  if (!std::exchange(isPressed, false)) return;
  if (_rotateSound) _rotateSound->StopClip();
  if (Target()->material.GetFloat(shaderPropertyName) >= kLockValue) {
    // A knob switched off meanwhile, by a paid skip, has nothing more to be told.
    if (!IsLocked()) OnLetGoTooSoon.Invoke();
    return;
  }
  node->Get<Collider>()->SetEnabled(false);
  OnLocked();
}

void RotatorWithShader::WriteValue() { Target()->material.SetFloat(shaderPropertyName, Value()); }

void ColorRotatorWithSHaderControl::Describe(Type<ColorRotatorWithSHaderControl>& type) {
  type.Base<RotatorWithShader>().Required("objectMaterial", &ColorRotatorWithSHaderControl::objectMaterial);
}
REGISTER_COMPONENT(ColorRotatorWithSHaderControl);

void ColorRotatorWithSHaderControl::OnLocked() {
  if (TVController::Instance) TVController::Instance->ColorIsBack();
}

void RotatorWithShaderControl_Z::Describe(Type<RotatorWithShaderControl_Z>& type) {
  // A knob with nothing to drive would be a dead knob on a TV that can then never be finished.
  type.Base<RotatorWithShader>().Required("targetRenderer", &RotatorWithShaderControl_Z::targetRenderer);
}
REGISTER_COMPONENT(RotatorWithShaderControl_Z);

void RotatorWithShaderControl_Z::OnPressed() {
  if (TVController::Instance) TVController::Instance->KnobRotated();
}

void RotatorWithShaderControl_Z::OnLocked() {
  if (TVController::Instance) TVController::Instance->NoiseIsRemoved();
}

}  // namespace story::radio_station

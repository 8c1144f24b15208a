#pragma once

#include "location/mini_game/mini_game.h"
#include "location/screens/ways_out.h"
#include "location/utilities/skeletal_animation.h"
#include "location/utilities/sound_actions.h"

namespace story::radio_station {

using namespace location;

/// The old television: one knob brings the colour back, the other takes the noise away. With both done it shows its
/// picture, and a heartbeat is heard while it is in view.
class TVController : public Behaviour {
 public:
  static void Describe(Type<TVController>& type);

  static Ref<TVController> Instance;

  void ColorIsBack();
  void NoiseIsRemoved();
  void KnobRotated();

  bool IsSolved() const { return _findableActivated; }

 private:
  void OnFirstFrame() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void CheckForWin();
  void Skip();
  Routine ResumeSounds();

  Ref<MiniGame> _minigame;
  Ref<SkeletalAnimationUtility> _presentAnim;
  std::vector<Ref<Collider>> _buttons;
  Ref<Node> _noise;
  /// The picture, whose "_GrayPhase" greys it. The colour knob drives the same one.
  Ref<Renderer> _colorMaterial;
  Ref<SoundPlayActionUtility> _hbSound;
  Ref<SoundPlayActionUtility> _noiseSound;
  bool _colorIsSet = false;
  bool _noiseIsRemoved = false;
  bool _findableActivated = false;
  /// The presentation reveals the hidden object at its end, so the view is not left before that.
  WaysOutHold presenting;
};

/// What both knobs share: dragged round, each drives one shader value from 1 at 0 degrees to 0 at -360, and locks when
/// let go below `kLockValue`.
class RotatorWithShader : public Behaviour {
 public:
  static void Describe(Type<RotatorWithShader>& type);

  static constexpr float kLockValue = 0.15f;

  float CurrentZRotation() const { return currentZRotation; }
  float Value() const { return (currentZRotation + 360) / 360; }
  bool IsLocked() const { return !node->Get<Collider>()->IsEnabled(); }

  std::string shaderPropertyName;
  /// Raised when the knob is let go before it has turned far enough to lock, a bare tap included.
  Event<> OnLetGoTooSoon;

 protected:
  explicit RotatorWithShader(std::string property) : shaderPropertyName(std::move(property)) {}

  /// The renderer whose material the knob drives.
  virtual Ref<Renderer> Target() const = 0;
  virtual void OnPressed() {}
  virtual void OnLocked() = 0;

  void OnFirstFrame() override;

 private:
  void OnPointerDown() override;
  void OnPointerHeld() override;
  void OnPointerUp() override;
  void WriteValue();
  float PointerAngle() const;

  Vec2 rotationCenter{0};
  bool isDragging = false;
  bool isPressed = false;
  float lastAngle = 0;
  float currentZRotation = 0;
  Ref<SoundPlayActionUtility> _rotateSound;
};

/// The colour knob.
class ColorRotatorWithSHaderControl : public RotatorWithShader {
 public:
  static void Describe(Type<ColorRotatorWithSHaderControl>& type);
  ColorRotatorWithSHaderControl() : RotatorWithShader("_GrayPhase") {}

 private:
  Ref<Renderer> Target() const override { return objectMaterial; }
  void OnLocked() override;

  Ref<Renderer> objectMaterial;
};

/// The noise knob. Turning it silences the hiss.
class RotatorWithShaderControl_Z : public RotatorWithShader {
 public:
  static void Describe(Type<RotatorWithShaderControl_Z>& type);
  RotatorWithShaderControl_Z() : RotatorWithShader("_GlobalAlpha") {}

 private:
  Ref<Renderer> Target() const override { return targetRenderer; }
  void OnPressed() override;
  void OnLocked() override;

  Ref<Renderer> targetRenderer;
};

}  // namespace story::radio_station

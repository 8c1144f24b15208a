#pragma once

#include "engine/binding/type.h"
#include "engine/ui/pointer.h"

namespace engine {

/// Gives way under the finger, and raises `onClick` when it is let go. `Button: Dialog.Close` sets just that.
class Button : public Behaviour, public PressHandler {
 public:
  static void Describe(Type<Button>& type);

  /// A button that is not interactable still stops presses.
  bool IsInteractable() const { return interactable; }
  void SetInteractable(bool isInteractable);

  Event<> onClick;
  /// Its scale while pressed; 1 for a button that is to keep still.
  float pressScale = 0.94f;
  /// Laid over its own `Image`.
  Color pressedShade{0.88f, 0.86f, 0.88f, 1};
  Color disabledShade{0.68f, 0.66f, 0.7f, 1};

 protected:
  void OnPress(const PointerEvent&) override;
  void OnRelease(const PointerEvent&) override { LetGo(); }
  void OnClick(const PointerEvent&) override;
  void OnFrame() override;
  void OnDisabled() override { LetGo(); }

 private:
  void LetGo();
  void ShowShade();
  void SetDepth(float value);

  bool interactable = true;
  bool isPressed = false;
  /// How far it has given way, 0 to 1. It is back at once when let go, so that a click finds it at its own size.
  float depth = 0;
  Vec3 restScale{1};
  Vec3 shownScale{1};
};

}  // namespace engine

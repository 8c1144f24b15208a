#pragma once

#include "location/gestures/interactable.h"

namespace location {

/// A button in the world: a collider, and perhaps a picture. It answers the press, not the release.
class PressButton : public Behaviour {
 public:
  static void Describe(Type<PressButton>& type);

  virtual void Init();
  void OnFirstFrame() override;
  void OnPointerDown() override;
  virtual void ClickOnButton();
  void UpdateDisableState();

  /// Tints the picture while interaction is off.
  bool changeDisableStateColor = false;
  Color disableStateColor;
  SoundInfo clickSound;
  Event<> OnClicked;

 protected:
  void SwitchCollider(bool enable);

  Ref<Collider> col;
  Ref<SpriteRenderer> sr;
  Color originColor;
  bool isInit = false;
  bool hasSpriteRenderer = false;
};

class ClickCatcher : public PressButton, public IInteractable {
 public:
  static void Describe(Type<ClickCatcher>& type);

  void EnableInteraction(bool enable) override { SwitchCollider(enable); }
  bool IsInteractionEnabled() const { return node->Get<Collider>()->IsEnabled(); }
};

/// For the buttons of mini-games, which whatever switches every `IInteractable` must leave alone.
class MiniClickCatcher : public PressButton {
 public:
  static void Describe(Type<MiniClickCatcher>& type);

  void EnableInteraction(bool enable) { SwitchCollider(enable); }
};

}  // namespace location

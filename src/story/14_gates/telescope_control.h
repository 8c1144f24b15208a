#pragma once

#include "location/items/item_def_click.h"

namespace story::gates {

using namespace location;

/// The view through the telescope: a picture that the direction buttons slide behind a round eyepiece. The star in it
/// can be tapped only while it lies wholly inside the eyepiece, as it is when a button is let go.
class TelescopeControl : public Behaviour {
 public:
  static void Describe(Type<TelescopeControl>& type);

  /// Gathers a push for this frame; several add up, and the frame's move goes at `moveSpeed` whichever way they point.
  void MoveSprite(Vec2 direction);
  /// Lets the star be tapped exactly while it is wholly in view.
  void CheckInteractions();
  bool IsStarInView() const;

  Vec3 MinBounds() const { return _minBounds; }
  Vec3 MaxBounds() const { return _maxBounds; }

  /// World units a second.
  float moveSpeed = 7;

 private:
  void OnCreated() override;
  void OnFrameEnd() override;

  Ref<Camera> mainCamera;
  Vec3 _minBounds{0}, _maxBounds{0};
  Ref<SpriteRenderer> _spriteRenderer;
  Vec2 _targetDirection{0};
  Ref<Collider> _circleCollider;
  Ref<ItemDefClick> _starClick;
  Ref<Collider> _starCollider;
};

/// A direction button of the telescope: held, it pushes the view every frame; let go, the star is looked at.
class ButtonInputForwarder : public Behaviour {
 public:
  static void Describe(Type<ButtonInputForwarder>& type);

  bool IsPressed() const { return _isPressed; }

 private:
  void OnPointerDown() override { _isPressed = true; }
  void OnPointerUp() override;
  void OnFrame() override;
  void OnDisabled() override { _isPressed = false; }

  Ref<TelescopeControl> spriteMover;
  Vec2 direction{0};
  bool _isPressed = false;
};

}  // namespace story::gates

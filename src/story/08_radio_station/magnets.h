#pragma once

#include "location/utilities/sound_actions.h"

namespace story::radio_station {

using namespace location;

/// A magnet of the board, dragged by the finger and snapped onto its sticker when let go near it.
class MagnetDraggable : public Behaviour {
 public:
  static void Describe(Type<MagnetDraggable>& type);

  int SolutionOrder() const { return _solutionOrder; }
  bool IsInRightPlace() const { return _solutionOrder == _placedOrder; }
  bool IsPlaced() const { return _isPlaced; }
  void SetOrder(int order) { _placedOrder = order; }
  Ref<SpriteRenderer> Renderer() const { return _spriteRenderer; }
  Ref<Node> Sticker() const { return _yellowSticker; }

  /// How near its sticker a magnet must be let go to stay there.
  float closeEnoughDistance = 0.75f;

  Event<Ref<MagnetDraggable>> OnMagnetPlaced;
  Event<Ref<MagnetDraggable>> OnMagnetRemoved;
  /// Let go anywhere but on its own sticker.
  Event<Ref<MagnetDraggable>> OnMagnetDropped;

 private:
  void OnFirstFrame() override;
  void OnPointerDown() override;
  void OnPointerHeld() override;
  void OnPointerUp() override;

  Ref<Node> _yellowSticker;
  Ref<Collider> boundsCollider;
  /// From 1: when in the sequence this magnet must go on.
  int _solutionOrder = 0;
  int _placedOrder = -1;
  Ref<Camera> cam;
  /// The magnet is held this far above the finger.
  Vec3 _upShift{0, 0.5f, 0};
  Vec2 _minBounds{0};
  Vec2 _maxBounds{0};
  bool hasBounds = false;
  Ref<SpriteRenderer> _spriteRenderer;
  bool _isPlaced = false;
  bool isHeld = false;
};

/// The board: magnets put on in the right order show the hidden object.
class MagnetsController : public Behaviour {
 public:
  static void Describe(Type<MagnetsController>& type);

  int PlacedCount() const { return _placedCount; }

  /// Raised when a magnet goes on while one on the board is out of its order, so the scene can say how to start over.
  Event<> OnWrongOrder;
  /// Raised when a magnet is let go on the spot of another colour.
  Event<> OnWrongSpot;

 private:
  /// Where a lifted magnet is drawn among the others.
  static constexpr int kLiftedOrder = 3;
  static constexpr float kLiftedZ = -2;

  void OnFirstFrame() override;
  void MagnetPlaced(Ref<MagnetDraggable> magnet);
  void MagnetRemoved(Ref<MagnetDraggable> magnet);
  void MagnetDropped(Ref<MagnetDraggable> magnet);
  void CheckForSuccess();

  Ref<Node> _findable;
  std::vector<Ref<MagnetDraggable>> _magnets;
  Ref<SpriteRenderer> _placedMagnetSpriteRenderer;
  Ref<SoundPlayActionUtility> _magnetDropSound;
  int _placedCount = 0;
  int _initialOrder = 0;
};

}  // namespace story::radio_station

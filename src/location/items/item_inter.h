#pragma once

#include "location/gestures/gesture_detector.h"
#include "location/gestures/interactable.h"

namespace location {

class Location;

/// The base of everything that the player works by a gesture. Each kind decides which gesture calls `ActionFinished`.
/// It brings its own collider, which is its interaction switch, and its own detector.
class ItemInter : public GestureAdapter, public IInteractable {
 public:
  /// Where a lifted item is drawn.
  static constexpr SortingLayer VERY_TOP_LAYER_NAME = SortingLayer::VeryTop;
  static constexpr int kLiftedOrder = 30;
  /// What the finger carries is drawn over the bars round a location, whose canvas has this order, and under the
  /// pieces of interface in front of them: speech, notes, dialogs.
  static constexpr int kCarriedOverInterfaceOrder = 10;

  static void Describe(Type<ItemInter>& type);
  void Construct(CameraProvider& camProvider) { cameraProvider = &camProvider; }

  void OnFirstFrame() override;
  void TouchDown(Vec3 mouseWorldPos) override { OnTouchedDown.Invoke(); }
  void TouchUp(bool isDragged) override { OnTouchedUp.Invoke(); }

  /// `loc` is empty for an item that initializes itself.
  virtual void Initialize(Ref<Location> loc);
  /// `Initialize`, then `OnInitialized`.
  void InitializeItem(Ref<Location> loc);
  /// Takes the present pose for the rest pose.
  void InitOriginTransform();
  /// Where the rest pose is in the world now, wherever its parent has gone since.
  Vec2 RestPosition() const {
    return node->Parent() ? node->Parent()->LocalToWorld(Vec2(originLocPos)) : Vec2(originPos);
  }

  virtual bool IsPlaced() const { return isPlaced; }
  virtual void SetPlaced(bool placed) { isPlaced = placed; }
  /// Its listeners hear of it as the final move begins.
  virtual void ActionFinished();
  virtual void PlayActionFinishedSound() {}
  virtual void MoveAfterActionFinished();
  /// Finished as in an earlier play: in its final pose at once, with no sound and no event.
  virtual void FinishQuietly();
  virtual void ResetItem() { SetPlaced(false); }

  virtual void BringToCustomLayer(Ref<SpriteRenderer> sr, SortingLayer layerName, int sortOrder);
  virtual void BringToDefLayer(Ref<SpriteRenderer> sr, SortingLayer defLayerName, int sortOrder);
  virtual void BringToFront(Ref<Renderer> sr);

  void EnableInteraction(bool isEnabled) override;
  bool IsInteractionEnabled() const { return attachedCollider && attachedCollider->IsEnabled(); }
  void SetDisableInteractionAtFinish(bool disableAtFinish) { disableInteractionAtFinish = disableAtFinish; }

  bool disableInteractionAtStart = false;
  bool disableInteractionAtFinish = true;
  bool changeWorldZPos = false;
  float worldZPos = 0;
  /// For an item that no location initializes.
  bool initItselfAtStart = false;

  /// The final move. A scene switches it on by giving `targetToMove`, or `moveBy` in local units.
  bool isMovedAfterFinished = false;
  float moveDuration = 0.6f;
  Ease moveEase = Ease::OutSine;
  Ref<Node> targetToMove;
  /// To a local position in place of the target's pose.
  bool usePosition = false;
  Vec2 positionToMove{0};
  bool changeRotation = false;
  bool changeScale = false;
  Vec3 finalRotation{0};
  Vec2 finalScale{1};

  Event<> actionFinishedEvent;
  Event<> OnMoveFinished;
  Event<> OnInitialized;
  /// Raised just before `actionFinishedEvent`.
  Event<> OnActionFinishedCallback;
  Event<> OnTouchedDown;
  Event<> OnTouchedUp;

  // ---- Written by the item itself

  Ref<Location> location;
  Ref<Collider> attachedCollider;
  bool IsInitialized = false;
  Vec3 originPos{0};
  Vec3 originLocPos{0};
  Vec3 originLocRotation{0};
  Vec3 originLocRotationEuler{0};
  Vec2 originScale{1};

 protected:
  ItemInter() = default;
  void OnParentChanged() override { InitOriginTransform(); }

  /// At the depth of the camera.
  Vec3 PointerInWorld() const;
  void NotifyActionFinished();

  CameraProvider* cameraProvider = nullptr;

 private:
  void SetTargetToMove(Ref<Node> target);
  void SetMoveBy(Vec2 offset);
  /// Returns the tween of the position.
  Tween StartFinalMove();

  bool isPlaced = false;
};

}  // namespace location

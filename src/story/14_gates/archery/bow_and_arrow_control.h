#pragma once

#include "core/camera/camera_provider.h"
#include "location/location_utils.h"

namespace story::gates {

using namespace location;

/// A reference point of the flight and the arrow's size there.
struct ArrowAppearance {
  static void Describe(Type<ArrowAppearance>& type);

  Vec2 atPosition() const { return Vec2(posTr->Position()); }

  Ref<Node> posTr;
  float scale = 1;
};

/// The arrow is `from.scale` big at the height of `from`, `to.scale` at the height of `to`, and in between by height.
struct ArrowBehaviorSettings {
  static void Describe(Type<ArrowBehaviorSettings>& type);

  ArrowAppearance from;
  ArrowAppearance to;
};

/// The bow: its arrow pulls back, a second arrow flies to where the marker was let go, and a new arrow is laid on.
class BowAndArrowControl : public Behaviour {
 public:
  static void Describe(Type<BowAndArrowControl>& type);
  void Construct(CameraProvider& provider) { cameraProvider = &provider; }

  void Init();
  /// Pulls the arrow back and zooms the camera in.
  void StretchArrow();
  /// Back to the whole view, and the arrow flies there, raising `OnArrowHit` as it arrives.
  void ReleaseArrow(Vec2 targetArrowPosition);
  void ReloadArrow(Action OnComplete);
  void EnableReleaseArrow(bool enable) { arrowForRelease->node->SetActive(enable); }
  /// For a view that is left with the bow drawn: the camera and the arrow as they were before the draw.
  void Unstretch();

  bool IsFlying() const { return isFlying; }
  /// The size that an arrow arrives at, at that height.
  float ScaleAt(float height) const;

  Event<Vec2> OnArrowHit;

 private:
  static constexpr float kDrawnZoom = 10;
  static constexpr float kReloadSeconds = 1;
  static constexpr int kPathResolution = 10;

  Ref<SpriteRenderer> arrowOnBow;
  Ref<SpriteRenderer> arrowForRelease;
  ArrowBehaviorSettings arrowBehaviorSettings;
  FromTo<Vec2> arrowStretchPos;
  std::vector<Vec3> reloadPath;
  float arrowStretchDuration = 0.3f;
  float arrowFlyDuration = 0.3f;
  AudioClip stretchSound, releaseSound;
  CameraProvider* cameraProvider = nullptr;
  Vec2 initialReleaseArrowPos{0};
  bool isFlying = false;
};

}  // namespace story::gates

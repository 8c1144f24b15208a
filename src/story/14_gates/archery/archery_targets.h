#pragma once

#include "location/location_base.h"

namespace story::gates {

using namespace location;

/// Whatever an arrow can hit.
class IArcheryTarget : public Behaviour {
 public:
  virtual void OnArrowHit(Vec2 hitPosition) = 0;
  virtual void ResetTargetState() = 0;
};

/// The apple: each hit shows its next mark, wherever it lands, and the last mark completes it.
class AppleTarget : public IArcheryTarget {
 public:
  static void Describe(Type<AppleTarget>& type);

  /// A hit once every mark is shown leaves the apple as it is.
  void OnArrowHit(Vec2 hitPosition) override;
  /// Hides the marks; the apple stays completed once it has been.
  void ResetTargetState() override;

  bool IsTargetCompleted() const { return isTargetCompleted; }
  int HitCount() const { return hitCount; }

 private:
  std::vector<Ref<SpriteRenderer>> hitRenderers;
  int hitCount = 0;
  bool isTargetCompleted = false;
};

/// A target that keeps a copy of the arrow stuck where it hit.
class DefaultTarget : public IArcheryTarget {
 public:
  static void Describe(Type<DefaultTarget>& type);

  void OnArrowHit(Vec2 hitPosition) override;
  /// Pulls every stuck arrow out.
  void ResetTargetState() override;

  const std::vector<Ref<Node>>& SpawnedArrows() const { return spawnedArrows; }

 private:
  Ref<Node> arrowToInstantiate;
  float scaleFactor = 1;
  std::vector<Ref<Node>> spawnedArrows;
};

/// Finds the target under a point.
class ArcherTargetsController : public Behaviour {
 public:
  static void Describe(Type<ArcherTargetsController>&) {}

  /// Takes every target on this object and its active descendants.
  void Init();
  bool CheckForTargetAtPosition(Vec2 position, Ref<IArcheryTarget>& target) const;
  void ResetAllTargets();

 private:
  std::vector<Ref<IArcheryTarget>> targets;
};

}  // namespace story::gates

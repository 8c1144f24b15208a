#pragma once

#include "engine/content/instantiate.h"
#include "location/location_base.h"

/// A ring of segments with a dark one going round it, for as long as something loads. Then it tells the scene and goes.
class CircularLoadingBar : public engine::Behaviour {
 public:
  static void Describe(engine::Type<CircularLoadingBar>& type);

  void Show();
  const std::vector<engine::Ref<engine::SpriteRenderer>>& Parts() const { return parts; }

  /// Where the segments go; itself, unless given. Whatever is under it is replaced.
  engine::Ref<engine::Node> partsParent;
  engine::Template loadingPartPrefab;
  float innerRadius = 2;
  int partCount = 12;
  /// Seconds until the end.
  float totalLoadingTime = 5;
  engine::Color darkenedColor{0.5f, 0.5f, 0.5f, 1};
  engine::Color originalColor{1, 1, 1, 1};
  engine::Event<> OnLoadingFinish;

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  engine::Routine Animate();

  std::vector<engine::Ref<engine::SpriteRenderer>> parts;
  engine::RoutineHandle running;
};

#pragma once

#include "location/location_base.h"

namespace location {

class Backpack;

/// Steps out of the way while a backpack's belt is out, and back when it goes in: for what shares the top of the view
/// with the belt, such as the side switcher, which a long belt would cover.
///
///     switch_button: {ClearOfBelt: {by: [0, -2.5]}}
class ClearOfBelt : public Behaviour {
 public:
  static void Describe(Type<ClearOfBelt>& type);

  /// From its own place, in units.
  Vec2 by{0};
  /// Seconds of each step.
  float duration = 0.3f;

  void OnEnabled() override;
  void OnFrame() override;

 private:
  bool IsAnyBeltOut();
  void Step(bool aside, float seconds);

  std::vector<Ref<Backpack>> backpacks;
  std::optional<Vec3> home;
  bool isAside = false;
};

}  // namespace location

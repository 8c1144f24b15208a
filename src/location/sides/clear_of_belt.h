#pragma once

#include "location/location_base.h"

namespace location {

class Backpack;

/// Steps out of the way while a backpack's belt is out and reaches it, and back when the belt goes in: for what shares
/// the top of the view with the belt, such as the side switcher, which a long belt covers. A short belt leaves it be.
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
  /// Whether a belt that is out reaches the left edge of its own box at home.
  bool IsReached();
  void Step(bool aside, float seconds);

  std::vector<Ref<Backpack>> backpacks;
  std::optional<Vec3> home;
  bool isAside = false;
};

}  // namespace location

#pragma once

#include "location/location_base.h"

namespace location {

class Location;

/// Keeps the player in the view they are in for as long as it lives: the exits and doors between screens, the side
/// switcher and the backs of close-ups and mini-games do nothing. Take one for a step that must not be left halfway
/// (a machine that moves, a valve that lets go, a wrong answer that waits) and keep it in the routine of that step,
/// so that the step's end, or its routine being stopped, gives the way back. Holds add up.
class WaysOutHold {
 public:
  WaysOutHold() = default;
  /// Holds the ways out of the location that `inside` belongs to. Outside any location it holds nothing.
  explicit WaysOutHold(const Node& inside);
  WaysOutHold(WaysOutHold&& other) noexcept : location(std::exchange(other.location, {})) {}
  WaysOutHold& operator=(WaysOutHold&& other) noexcept;
  ~WaysOutHold() { Release(); }

  void Release();
  bool IsHolding() const { return bool(location); }

 private:
  Ref<Location> location;
};

/// Whether a way out of the view that `wayOut` is in should refuse to lead anywhere now.
bool AreWaysOutHeld(const Node& wayOut);

/// The same for scene events: `Hold` and `Release`. Leaving the object's view cannot happen while it holds, but its
/// object being switched off by a script also releases.
class WaysOutHolder : public Behaviour {
 public:
  static void Describe(Type<WaysOutHolder>& type);

  void Hold();
  void Release() { hold.Release(); }
  bool IsHolding() const { return hold.IsHolding(); }

 private:
  void OnDisabled() override { Release(); }

  WaysOutHold hold;
};

}  // namespace location

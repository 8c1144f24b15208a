/*
 * Counts the holds on a location, so that several steps can close its ways out at once and the
 * last to end opens them. A hold adds one when it finds a location above its node, and takes that
 * one back when released or destroyed.
 */
#include "location/screens/ways_out.h"

#include "location/location.h"

namespace location {

WaysOutHold::WaysOutHold(const Node& inside) : location(inside.GetInParents<Location>()) {
  if (location) ++location->waysOutHolds;
}

WaysOutHold& WaysOutHold::operator=(WaysOutHold&& other) noexcept {
  if (this != &other) {
    // The hold kept so far is given back first, or its count would stay up for good. The check for
    // self-assignment keeps that from dropping a hold that should last.
    Release();
    location = std::exchange(other.location, {});
  }
  return *this;
}

void WaysOutHold::Release() {
  // The reference is emptied before the count goes down, so a second Release, or the destructor
  // after one, takes nothing more.
  if (const Ref<Location> held = std::exchange(location, {})) --held->waysOutHolds;
}

bool AreWaysOutHeld(const Node& wayOut) {
  const Ref<Location> location = wayOut.GetInParents<Location>();
  return location && location->AreWaysOutHeld();
}

void WaysOutHolder::Describe(Type<WaysOutHolder>& type) {
  type.Handler("Hold", &WaysOutHolder::Hold).Handler("Release", &WaysOutHolder::Release);
  type.Bool("IsHolding", &WaysOutHolder::IsHolding);
}
REGISTER_COMPONENT(WaysOutHolder);

void WaysOutHolder::Hold() {
  // Repeated calls count once, so a single Release is enough to end them.
  if (!hold.IsHolding()) hold = WaysOutHold(*node);
}

}  // namespace location

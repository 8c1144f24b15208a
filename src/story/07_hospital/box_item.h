#pragma once

#include "location/location_base.h"

namespace story::hospital {

using namespace location;

/// A thing in the box that jumps out to where it belongs, and there gives way to the one that stays.
class BoxItem : public Behaviour {
 public:
  static void Describe(Type<BoxItem>& type);

  void MoveOut();

  float jumpPower = 1;
  /// Seconds.
  float jumpDuration = 0.4f;
  /// Inactive until this one has landed.
  Ref<Node> destinationItem;
  Event<> OnJumpPathHalfReached;

 private:
  Routine RaiseAtHalfWay();
  void Land();
};

}  // namespace story::hospital

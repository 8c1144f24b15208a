#pragma once

#include "location/location_base.h"

namespace story::dinner_with_friends {

using namespace location;

/// Tells a script when this object comes into view and leaves it.
class GOStateChecker : public Component {
 public:
  static void Describe(Type<GOStateChecker>&) {}

  Event<> OnGOEnable;
  Event<> OnGODisable;

 private:
  void OnEnabled() override { OnGOEnable.Invoke(); }
  void OnDisabled() override { OnGODisable.Invoke(); }
};

}  // namespace story::dinner_with_friends

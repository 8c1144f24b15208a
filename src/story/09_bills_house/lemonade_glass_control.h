#pragma once

#include "location/backpack/backpack_item_drag.h"

namespace story::bills_house {

using namespace location;

/// The kitchen's lemonade: the glass from the porch on the table and the bottle opened, in either order, pour it.
class LemonadeGlassControl : public Behaviour {
 public:
  static void Describe(Type<LemonadeGlassControl>& type);

  void BottleOpened();
  void GlassPlaced();

  bool IsPoured() const { return isPoured; }

  /// Once both are done.
  Event<> OnGlassAndBottlePlaced;

 private:
  void Pour();

  Ref<BackpackItemDrag> _glass;
  bool _bottleOpened = false;
  bool isPoured = false;
};

}  // namespace story::bills_house

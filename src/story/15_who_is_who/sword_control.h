#pragma once

#include "location/items/item_def_click.h"
#include "location/items/item_def_drag.h"

namespace story::who_is_who {

using namespace location;

/// The two swords crossed over the shield in the hall: the shield comes down only once both hang on their hooks.
class SwordControl : public Behaviour {
 public:
  static void Describe(Type<SwordControl>& type);

  void SwordPlaced();

 private:
  Ref<ItemDefClick> _shield;
  Ref<ItemDefDrag> _sword1;
  Ref<ItemDefDrag> _sword2;
};

}  // namespace story::who_is_who

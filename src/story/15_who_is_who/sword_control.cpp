/*
 * Recomputes the shield's interaction from both swords whenever SwordPlaced is called, so the
 * order in which they are hung does not matter.
 */
#include "story/15_who_is_who/sword_control.h"

namespace story::who_is_who {

void SwordControl::Describe(Type<SwordControl>& type) {
  using Self = SwordControl;
  type.Required("_shield", &Self::_shield).Required("_sword1", &Self::_sword1).Required("_sword2", &Self::_sword2);
  type.Handler("SwordPlaced", &Self::SwordPlaced);
}
REGISTER_COMPONENT(SwordControl);

void SwordControl::SwordPlaced() { _shield->EnableInteraction(_sword1->IsPlaced() && _sword2->IsPlaced()); }

}  // namespace story::who_is_who

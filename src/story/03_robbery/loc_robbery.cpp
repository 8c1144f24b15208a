/*
 * Registers the robbery location as a component; its members are defined inline.
 */
#include "story/03_robbery/loc_robbery.h"

namespace story::robbery {

REGISTER_COMPONENT(LocRobbery);

}  // namespace story::robbery

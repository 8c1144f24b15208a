/*
 * Registers the location's component; its behaviour is in the class itself.
 */
#include "story/12_hermits_house/loc_hermits_house.h"

namespace story::hermits_house {

REGISTER_COMPONENT(LocHermitsHouse);

}  // namespace story::hermits_house

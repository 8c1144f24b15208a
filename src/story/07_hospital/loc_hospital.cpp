/*
 * Registers the hospital ward, which adds only its name to Location.
 */
#include "story/07_hospital/loc_hospital.h"

namespace story::hospital {

REGISTER_COMPONENT(LocHospital);

}  // namespace story::hospital

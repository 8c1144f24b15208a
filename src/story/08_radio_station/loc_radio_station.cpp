/*
 * Registers the radio station's component, whose behaviour comes from Location.
 */
#include "story/08_radio_station/loc_radio_station.h"

namespace story::radio_station {

REGISTER_COMPONENT(LocRadioStation);

}  // namespace story::radio_station

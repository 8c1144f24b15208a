/*
 * Registers `PassesDragsOn` as a component; its behaviour lies in its header.
 */
#include "engine/ui/passes_drags_on.h"

namespace engine {

REGISTER_COMPONENT(PassesDragsOn);

}  // namespace engine

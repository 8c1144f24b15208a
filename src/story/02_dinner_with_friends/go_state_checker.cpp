/*
 * Registers the component that turns its enabling and disabling into events.
 */
#include "story/02_dinner_with_friends/go_state_checker.h"

namespace story::dinner_with_friends {

REGISTER_COMPONENT(GOStateChecker);

}  // namespace story::dinner_with_friends

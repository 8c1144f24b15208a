/*
 * Gives the clue an activation that just waits one frame.
 */
#include "story/14_gates/item_clue_gates.h"

namespace story::gates {

REGISTER_COMPONENT(ItemClue_Gates);

Routine ItemClue_Gates::HandleActivation(bool, bool, float) { co_await NextFrame(); }

}  // namespace story::gates

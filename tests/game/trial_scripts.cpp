#include "location/frame/trial.h"

// Lets the game's tests play the miniature location: see `GameStage::UseTrialAsSchool`.

namespace test {

REGISTER_COMPONENT(LocTrial);
REGISTER_COMPONENT(ItemClue_Trial);

}  // namespace test

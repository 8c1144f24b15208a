/*
 * Binds both hint types to their data keys, with shorthands for a bare main text or bare list of
 * steps.
 */
#include "core/hints/hint_data.h"

namespace core {

void HintStep::Describe(Type<HintStep>& type) {
  type.Required("hintMain", &HintStep::hintMain).Field("hintSecond", &HintStep::hintSecond).Shorthand("hintMain");
}

void HintData::Describe(Type<HintData>& type) {
  type.Field("itemName", &HintData::itemName).Required("hintSteps", &HintData::hintSteps).Shorthand("hintSteps");
}

}  // namespace core

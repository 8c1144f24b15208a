/*
 * Registers the two fade wins as components, each with the description that
 * FadingWinAnimation::DescribeKind shares between them.
 */
#include "location/mini_game/mini_game_fades.h"

namespace location {

void MiniGameFadeActionUtility::Describe(Type<MiniGameFadeActionUtility>& type) { DescribeKind(type); }
REGISTER_COMPONENT(MiniGameFadeActionUtility);

void MiniGameFadeAnimation::Describe(Type<MiniGameFadeAnimation>& type) { DescribeKind(type); }
REGISTER_COMPONENT(MiniGameFadeAnimation);

}  // namespace location

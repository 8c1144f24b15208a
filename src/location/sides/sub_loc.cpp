/*
 * Ties a side's node to its screens and its backpack, and passes setup on to them. FindParts has
 * to come before Initialize, which uses the controller without checking for it.
 */
#include "location/sides/sub_loc.h"

#include "location/backpack/backpack.h"

namespace location {

void SubLoc::Describe(Type<SubLoc>& type) {
  type.Inject(&SubLoc::Construct).AfterLoad(&SubLoc::FindParts);
  type.Required("sublocType", &SubLoc::sublocType).Field("charSkin", &SubLoc::charSkin);
  type.Field("backpack", &SubLoc::backpack).Field("screensController", &SubLoc::screensController);
}
REGISTER_COMPONENT(SubLoc);

void SubLoc::FindParts() {
  if (!backpack) backpack = node->GetInChildren<Backpack>();
  if (!screensController) screensController = node->GetInChildren<location::ScreensController>();
  Require(bool(screensController), fmt::format("the side \"{}\" has no ScreensController", node->name));
  // The controller hands this side on to its screens whenever it renumbers them, so it must be set
  // before the side is shown.
  screensController->side = sublocType;
  // Called outright so that the list is filled when FindParts returns, since SubLocsController
  // reads it straight after.
  screensController->FindScreens();
}

core::CharacterSkin SubLoc::CharacterSkin() const {
  return charSkin.value_or(sublocType == SublocType::Dalvo ? CharacterSkin::DalvoDefault
                                                           : CharacterSkin::SheriffDefault);
}

void SubLoc::Initialize(Ref<Location> owner) {
  _location = owner;
  screensController->Initialize();
  if (backpack) backpack->Init();
}

void SubLoc::Show() {
  node->SetActive(true);
  // The exchange yields the old value, so only the first call invokes the event, and by then the
  // node is already on.
  if (!std::exchange(_hasBeenShown, true)) OnFirstShow.Invoke(this);
}

}  // namespace location

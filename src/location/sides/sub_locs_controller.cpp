/*
 * Keeps the sides sorted by type, so that one index means the same side here and in the switcher.
 * Loading finds the sides and checks them; Initialize then readies the switcher and each side.
 * Both the first showing and every click on the switcher end in SwitchSubLoc, which hides all
 * sides, shows one and has it take over the shared screens.
 */
#include "location/sides/sub_locs_controller.h"

namespace location {

void SubLocsController::Describe(Type<SubLocsController>& type) {
  type.Inject(&SubLocsController::Construct).AfterLoad(&SubLocsController::FindParts);
  type.Field("sublocs", &SubLocsController::sublocs).Field("switcher", &SubLocsController::switcher);
  type.Field("initialActiveSubLoc", &SubLocsController::initialActiveSubLoc);
  type.Field("OnSubLocSwitched", &SubLocsController::OnSubLocSwitched);
  type.Handler("EnableSwitcher", &SubLocsController::EnableSwitcher);
}
REGISTER_COMPONENT(SubLocsController);

void SubLocsController::FindParts() {
  if (sublocs.empty()) sublocs = node->GetAllInChildren<SubLoc>();
  if (!switcher) switcher = node->GetInChildren<SublocSwitcher>();
  Require(!sublocs.empty(), "a location needs a side");
  Require(bool(switcher), "a location needs a switcher");

  const auto typeOf = [](const Ref<SubLoc>& side) { return side->SublocType(); };
  // Read before the sort, while the front is still the side written first. If the Sheriff is
  // written before Dalvo, he is the initial side although the sorted list begins with Dalvo.
  if (!initialActiveSubLoc) initialActiveSubLoc = typeOf(sublocs.front());
  std::ranges::sort(sublocs, {}, typeOf);
  // Only neighbours are compared, which finds every duplicate because the list is sorted.
  Require(std::ranges::adjacent_find(sublocs, {}, typeOf) == sublocs.end(), "one character has two sides");
  // Each side has to know its screens before the check below can count who lists them.
  for (const auto& side : sublocs) side->FindParts();

  // Counts sides and not entries: a screen that one side lists twice still gives 1, one that both
  // list gives 2 and needs a part for each.
  const auto listers = [&](const Ref<LocationScreen>& screen) {
    return std::ranges::count_if(sublocs, [&](const Ref<SubLoc>& side) {
      return std::ranges::count(side->ScreensController()->screens, screen) > 0;
    });
  };
  for (const auto& side : sublocs) {
    for (const auto& screen : side->ScreensController()->screens) {
      Require(listers(screen) == 1 || screen->PartOf(side->SublocType()),
              fmt::format("\"{}\", seen from both sides, has no ScreenSide for the {} side", screen->node->name,
                          EnumName(side->SublocType())));
    }
  }
}

void SubLocsController::Initialize(Ref<Location> owner) {
  std::vector<SublocType> types;
  // The types follow the order of the sides, which is what makes the switcher's index usable here.
  // With the Sheriff alone, he has index 0 in both.
  for (const auto& side : sublocs) types.push_back(side->SublocType());
  switcher->Initialize(types, *initialActiveSubLoc);

  for (const auto& side : sublocs) {
    side->Initialize(owner);
    // Added before any side is shown, so that the first showing at the start is passed on too.
    side->OnFirstShow.Add(this, &SubLocsController::HandleSubLocFirstShow);
  }
  const auto initial = std::ranges::find(types, *initialActiveSubLoc);
  if (initial != types.end()) _curActiveLocIndex = static_cast<int>(initial - types.begin());
  switcher->OnSublocSwitched.Add(this, &SubLocsController::OnSwitchButtonClicked);
}

Routine SubLocsController::StartInitialSubLoc() {
  SwitchSubLoc(_curActiveLocIndex);
  // The side is already up; the caller goes on one frame later.
  co_await NextFrame();
}

void SubLocsController::SwitchSubLoc(int locIndex) {
  // A wrong index throws here, while the old side is still shown.
  const Ref<SubLoc> shown = sublocs.at(locIndex);
  _curActiveLocIndex = locIndex;
  for (const auto& side : sublocs) side->Hide();
  // The skin is set before Show, whose first-show event may lead to listeners that need the right
  // character.
  _narrativeProvider->SetSkin(shown->CharacterSkin());
  shown->Show();

  const auto screens = shown->ScreensController();
  // The order matters. Shared screens may come over still visible, so all go off first; they are
  // then taken over, because SwitchToScreen passes by any screen the side does not hold; last, the
  // side's current one goes on.
  screens->DisableAllScreens();
  screens->ReinitScreenIndices();
  screens->SwitchToScreen(screens->CurrentScreenIndex());
  OnSubLocSwitched.Invoke();
}

Ref<SubLoc> SubLocsController::GetSubloc(SublocType type) const {
  const auto side = std::ranges::find(sublocs, type, [](const Ref<SubLoc>& each) { return each->SublocType(); });
  return side == sublocs.end() ? Ref<SubLoc>() : *side;
}

void SubLocsController::OnDestroyed() {
  for (const auto& side : sublocs) {
    // A side may be gone before this controller is.
    if (side) side->OnFirstShow.Remove(this);
  }
}

}  // namespace location

/*
 * Shows a badge for each side the location has, the current one in front and the rest behind, and
 * swaps them on a click. The list of available badges keeps the order of allIiconsData, and the
 * index sent with OnSublocSwitched counts along it. The animated swap has two stages: the badges
 * part while the darkness rises, the side changes, and then they settle in each other's places as
 * it lifts. InstantSwitch reaches the same end without the stages.
 */
#include "location/sides/subloc_switcher.h"

#include "location/gestures/click_catcher.h"
#include "location/screens/ways_out.h"

namespace location {
namespace {

// Gives the badge its resting state at once. Position and scale are copied as local values, so the
// icon and its mark must share the same local space.
void PlaceLike(const SwitcherIconData& badge, const SpriteRenderer& mark, float overlayAlpha) {
  badge.SortLike(mark);
  badge.SetOverlayAlpha(overlayAlpha);
  badge.Icon->node->SetLocalPosition(mark.node->LocalPosition());
  badge.Icon->node->SetLocalScale(mark.node->LocalScale());
}

// The shift counts from where the icon is now, while the scale goes to 1 whatever it was, so both
// badges are equally large when they are apart.
void MoveAside(const SwitcherIconData& badge, float shift, float seconds) {
  const Ref<Node> icon = badge.Icon->node;
  tween::LocalMoveX(icon, icon->LocalPosition().x + shift, seconds).Ease(Ease::OutQuad);
  tween::Scale(icon, Vec3(1), seconds).Ease(Ease::OutQuad);
}

void SettleAt(const SwitcherIconData& badge, const SpriteRenderer& mark, float seconds) {
  // Sorting cannot be eased, so it changes at once, at the start of the way back, while the badges
  // are still apart.
  badge.SortLike(mark);
  tween::LocalMove(badge.Icon->node, mark.node->LocalPosition(), seconds).Ease(Ease::InQuad);
  tween::Scale(badge.Icon->node, mark.node->LocalScale(), seconds).Ease(Ease::InQuad);
}

}  // namespace

void SwitcherIconData::Describe(Type<SwitcherIconData>& type) {
  type.Required("SublocType", &SwitcherIconData::SublocType).Required("Icon", &SwitcherIconData::Icon);
  type.Required("Outline", &SwitcherIconData::Outline).Required("DarkOverlay", &SwitcherIconData::DarkOverlay);
}

// Each badge takes three orders in a row: a mark at 10 gives 9 for the outline, 10 for the icon
// and 11 for the overlay. The orders of the front and back marks should differ by at least 3
// within a layer, or parts of two badges interleave.
void SwitcherIconData::SortLike(const Renderer& reference) const {
  Outline->SetSorting(reference.sortingLayer, reference.sortingOrder - 1);
  Icon->SetSorting(reference.sortingLayer, reference.sortingOrder);
  DarkOverlay->SetSorting(reference.sortingLayer, reference.sortingOrder + 1);
}

void SublocSwitcher::Describe(Type<SublocSwitcher>& type) {
  using Self = SublocSwitcher;
  type.Required("allIiconsData", &Self::allIiconsData).Required("clickCatcher", &Self::clickCatcher);
  type.Required("frontPos", &Self::frontPos).Required("backPos", &Self::backPos);
  type.Required("darkItemsParent", &Self::darkItemsParent).Field("darkItemsToFade", &Self::darkItemsToFade);
  type.Required("switchIcon", &Self::switchIcon).Field("darkOverlayAlpha", &Self::darkOverlayAlpha);
  type.Field("SideShift", &Self::SideShift).Field("SideMoveDur", &Self::SideMoveDur);
  type.Field("SwitchMoveDur", &Self::SwitchMoveDur);
  type.Handler("OnClicked", &Self::OnClicked).Handler("InstantSwitch", &Self::InstantSwitch);
  type.Handler("EnableInteraction", &Self::EnableInteraction);
  type.Check([](Self& self) {
    // The comparison goes in order, so a missing, repeated or swapped icon fails. The sides of the
    // location are sorted by the same type, which lets both lists share an index.
    Require(std::ranges::equal(self.allIiconsData, EnumValues<SublocType>(), {}, &SwitcherIconData::SublocType),
            "it needs an icon for Dalvo, then one for the Sheriff");
  });
}
REGISTER_COMPONENT(SublocSwitcher);

void SublocSwitcher::Initialize(const std::vector<SublocType>& availableSublocs, SublocType initialSubloc) {
  // Emptied first, so that a second call does not list the badges twice.
  _iconsData.clear();
  for (const SwitcherIconData& badge : allIiconsData) {
    const bool isAvailable = std::ranges::count(availableSublocs, badge.SublocType) > 0;
    badge.Icon->node->SetActive(isAvailable);
    if (!isAvailable) continue;
    // The size before the push is the index this badge is about to get. With the Sheriff alone it
    // is 0, although his icon stands second in allIiconsData.
    if (badge.SublocType == initialSubloc) _currentIconIndex = static_cast<int>(_iconsData.size());
    _iconsData.push_back(badge);
  }
  clickCatcher->OnClicked.Add(this, &SublocSwitcher::OnClicked);
  darkItemsParent->SetActive(false);
  InstantSetup();
  // With one side there is nothing to offer.
  clickCatcher->node->SetActive(_iconsData.size() > 1);
}

void SublocSwitcher::EnableInteraction(bool enable) { clickCatcher->EnableInteraction(enable); }

void SublocSwitcher::InstantSetup() {
  // Every badge goes to the back first, and the current one is then moved to the front with a
  // clear overlay.
  for (const SwitcherIconData& badge : _iconsData) PlaceLike(badge, *backPos, darkOverlayAlpha);
  PlaceLike(_iconsData.at(_currentIconIndex), *frontPos, 0);
}

void SublocSwitcher::InstantSwitch() {
  _currentIconIndex = NextIndex();
  // Listeners change the side before the badges are placed for it.
  OnSublocSwitched.Invoke(_iconsData.at(_currentIconIndex).SublocType, _currentIconIndex);
  InstantSetup();
}

void SublocSwitcher::OnClicked() {
  // A second animation would shift the badges from wherever the first had brought them, so clicks
  // during one are dropped.
  if (!_isAnimating && !AreWaysOutHeld(*node)) StartRoutine(AnimateSwitch());
}

Routine SublocSwitcher::AnimateSwitch() {
  _isAnimating = true;
  const int next = NextIndex();
  // Copies, not references, so they stay valid through the waits even if the list is filled anew.
  const SwitcherIconData leaving = _iconsData.at(_currentIconIndex), coming = _iconsData.at(next);

  darkItemsParent->SetActive(true);
  FadeDarkness(0, 1);
  tween::Fade(switchIcon, 0, SideMoveDur).From(1).Ease(Ease::OutQuad);
  // The two part in opposite directions: with a SideShift of 2, a leaving badge at x 0 goes to 2
  // and a coming one at 0.5 goes to -1.5.
  MoveAside(leaving, SideShift, SideMoveDur);
  MoveAside(coming, -SideShift, SideMoveDur);
  tween::Fade(coming.DarkOverlay, 0, SideMoveDur).Ease(Ease::OutQuad);
  co_await Seconds(SideMoveDur);

  // The index changes only now, so a swap stopped during the first stage leaves the old side
  // current.
  _currentIconIndex = next;
  OnSublocSwitched.Invoke(coming.SublocType, next);
  // Gives the new side a frame before the darkness starts to lift.
  co_await NextFrame();

  FadeDarkness(1, 0);
  // The delay and the fade add up to SideMoveDur, so the icon is back just as the darkness is
  // gone: at 0.5 seconds it waits 0.2 and fades for 0.3.
  tween::Fade(switchIcon, 1, 0.6f * SideMoveDur).Delay(0.4f * SideMoveDur).Ease(Ease::InQuad);
  SettleAt(leaving, *backPos, SwitchMoveDur);
  tween::Fade(leaving.DarkOverlay, darkOverlayAlpha, SwitchMoveDur).Ease(Ease::InQuad);
  SettleAt(coming, *frontPos, SwitchMoveDur);
  co_await Seconds(SwitchMoveDur);

  // This comes SwitchMoveDur after the darkness began to lift, while lifting takes SideMoveDur;
  // the fade is seen to its end only if SideMoveDur is not the longer.
  darkItemsParent->SetActive(false);
  _isAnimating = false;
}

void SublocSwitcher::FadeDarkness(float from, float to) {
  for (const auto& sprite : darkItemsToFade) tween::Fade(sprite, to, SideMoveDur).From(from).Ease(Ease::OutQuad);
}

void SublocSwitcher::OnDisabled() {
  // A swap cut short does not reach its own last lines. Left raised, the flag would make OnClicked
  // drop every later click, and the dark items would stay on.
  if (std::exchange(_isAnimating, false) && darkItemsParent) darkItemsParent->SetActive(false);
}

}  // namespace location

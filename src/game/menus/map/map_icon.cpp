/*
 * Shows a location's progress through the animations of a rig, with the picture and the button to
 * match. Initialize subscribes to the rig's completion, UpdateItem picks a state from the flags,
 * and AnimEnded carries the two one-time animations on into their idle loops. Initialize therefore
 * has to come before UpdateItem. The Xmas icon adds a falling mark on top of the same states.
 */
#include "game/menus/map/map_icon.h"

namespace game {
namespace {

/// The share of the unlock animation after which the padlock is out of the picture's way.
constexpr float kRevealPoint = 0.55f;
/// World units.
constexpr float kMarkDrop = 2.6f;

}  // namespace

void MapIcon::Describe(Type<MapIcon>& type) {
  type.Field("selTr", &MapIcon::selTr).Field("skAnim", &MapIcon::skAnim).Field("btn", &MapIcon::btn);
  type.Required("iconImage", &MapIcon::iconImage).Field("LocName", &MapIcon::LocName);
  type.Handler("clicked", &MapIcon::clicked);
  type.AfterLoad([](MapIcon& icon) {
    if (!icon.selTr) icon.selTr = icon.node->Get<Rect>();
    if (!icon.skAnim) icon.skAnim = icon.node->Get<Rig>();
    if (!icon.btn) icon.btn = icon.node->Get<Button>();
    Require(icon.selTr && icon.skAnim && icon.btn, "A map icon needs a Rect, a Rig and a Button");
  });
}
REGISTER_COMPONENT(MapIcon);

void MapIcon::Initialize(Vec2 normPos, Sprite iconSprite, core::LocName locName) {
  LocName = locName;
  skAnim->OnComplete.Add(this, &MapIcon::AnimEnded);
  if (iconSprite) iconImage->sprite = iconSprite;
  percentPosOnMap = normPos;
}

void MapIcon::UpdateItem(bool isLocCompleted, bool isActiveIcon, bool isJustCompleted, bool isJustActivated,
                         float& animDuration) {
  // Undoes what an earlier locked state switched off.
  iconImage->SetEnabled(true);
  btn->SetInteractable(true);
  animDuration = 0;

  // The flags overlap: Map marks a just activated icon as active too, and a just completed one as
  // completed. The one-time cases must be tested first, or the idle loops would take their place.
  if (isJustActivated) {
    animDuration = skAnim->Play(ACTIVATING())->duration;
    iconImage->SetAlpha(0);
    // For an unlocking of 2 s the picture starts to appear at 1.1 s and is fully visible at 1.2 s.
    tween::Fade(iconImage, 1, 0.1f).Delay(kRevealPoint * animDuration);
  } else if (isJustCompleted) {
    animDuration = skAnim->Play(COMPLETING())->duration;
  } else if (isActiveIcon) {
    skAnim->Loop(ACTIVE_IDLE());
  } else if (isLocCompleted) {
    skAnim->Loop(COMPLETED_IDLE());
  } else {
    skAnim->Play(LOCKED());
    iconImage->SetEnabled(false);
    btn->SetInteractable(false);
  }
}

void MapIcon::AnimEnded(const Playback& entry) {
  // Compared through the same virtual names that UpdateItem plays, so a subclass that overrides
  // them keeps both in step.
  if (entry.name == ACTIVATING()) {
    skAnim->Loop(ACTIVE_IDLE());
  } else if (entry.name == COMPLETING()) {
    skAnim->Loop(COMPLETED_IDLE());
  }
}

void MapIconComingSoon::Describe(Type<MapIconComingSoon>& type) { type.Base<MapIcon>(); }
REGISTER_COMPONENT(MapIconComingSoon);

void MapIconXmas::Describe(Type<MapIconXmas>& type) {
  type.Base<MapIcon>().Required("markIcon", &MapIconXmas::markIcon);
  // UpdateItem moves the mark through its Rect without checking for one.
  type.Check([](MapIconXmas& icon) { Require(bool(icon.markIcon->node->Get<Rect>()), "markIcon needs a Rect"); });
}
REGISTER_COMPONENT(MapIconXmas);

void MapIconXmas::UpdateItem(bool isLocCompleted, bool isActiveIcon, bool isJustCompleted, bool isJustActivated,
                             float& animDuration) {
  MapIcon::UpdateItem(isLocCompleted, isActiveIcon, isJustCompleted, isJustActivated, animDuration);
  const Ref<Node> mark = markIcon->node;
  mark->SetActive(isLocCompleted);
  if (!isJustCompleted) return;

  const Ref<Rect> rect = mark->Get<Rect>();
  // Taken before the mark is lifted: the lift is in world units, but the way back is an anchored
  // move to this point.
  const Vec2 rest = rect->AnchoredPosition();
  markIcon->SetAlpha(0);
  mark->SetPosition(mark->Position() + Vec3(0, kMarkDrop, 0));
  tween::Fade(markIcon, 1, 0.3f);
  // OutBack overshoots the resting place slightly before it settles.
  tween::AnchoredMove(rect, rest, 0.6f).Ease(Ease::OutBack);
}

}  // namespace game

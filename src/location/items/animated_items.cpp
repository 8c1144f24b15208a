/*
 * Ties items to the animations of a rig. One class plays an animation on a tap and goes back to
 * idling when the rig reports its end. The other swaps between two loops and its own sprites, so
 * that the item appears either in the rig's picture or as itself. Animation names are checked
 * while the scene loads, so a misspelt one is refused before play.
 */
#include "location/items/animated_items.h"

namespace location {
namespace {

void RequireAnimation(const Rig& rig, const std::string& name) {
  Require(rig.HasAnimation(name), fmt::format("its rig has no animation \"{}\"", name));
}

}  // namespace

void ItemClickPlayAnim::Describe(Type<ItemClickPlayAnim>& type) {
  using Self = ItemClickPlayAnim;
  type.Base<ItemInter>().Field("idleAnimName", &Self::idleAnimName).Field("clickAnimName", &Self::clickAnimName);
  type.Field("disableInteractionOnAnim", &Self::disableInteractionOnAnim);
  type.Field("soundAnimStarted", &Self::soundAnimStarted).Field("soundAnimEnded", &Self::soundAnimEnded);
  type.Handler("SetWrongAnimName", &Self::SetWrongAnimName).Handler("SetIdleName", &Self::SetIdleName);
  type.Handler("Restart", &Self::Restart);
  // Covers the names given in the scene file; those set later by SetWrongAnimName or SetIdleName
  // do not pass through here.
  type.AfterLoad([](Self& self) {
    self.skAnim = self.node->Get<Rig>();
    Require(bool(self.skAnim), "it needs a Rig");
    RequireAnimation(*self.skAnim, self.idleAnimName);
    RequireAnimation(*self.skAnim, self.clickAnimName);
  });
}
REGISTER_COMPONENT(ItemClickPlayAnim);

void ItemClickPlayAnim::OnFirstFrame() {
  ItemInter::OnFirstFrame();
  Restart();
  skAnim->OnComplete.Add(this, [this](const Playback& playback) {
    // Other animations of the rig report here too, and must not trigger the end sound or a
    // restart.
    if (playback.name != clickAnimName) return;
    Restart();
    playEndSound();
    EnableInteraction(true);
  });
}

void ItemClickPlayAnim::clicked() {
  skAnim->Play(clickAnimName);
  if (disableInteractionOnAnim) EnableInteraction(false);
  playStartSound();
}

// SetIdleName merely stores a name, so a new idle animation takes hold at the next call of this.
void ItemClickPlayAnim::Restart() { skAnim->Loop(idleAnimName); }

void ItemDraggedFromAnim::Describe(Type<ItemDraggedFromAnim>& type) {
  using Self = ItemDraggedFromAnim;
  type.Base<ItemDefDrag>().Required("anim", &Self::anim);
  type.Required("touchDownAnimName", &Self::touchDownAnimName).Required("touchUpAnimName", &Self::touchUpAnimName);
  type.Check([](Self& self) {
    RequireAnimation(*self.anim, self.touchDownAnimName);
    RequireAnimation(*self.anim, self.touchUpAnimName);
  });
}
REGISTER_COMPONENT(ItemDraggedFromAnim);

// The rig's picture contains the item at first, so the item's own sprites are hidden to avoid
// showing it twice.
void ItemDraggedFromAnim::Initialize(Ref<Location> loc) {
  ItemDefDrag::Initialize(loc);
  srs->SetEnabled(false);
}

void ItemDraggedFromAnim::TouchUp(bool isDragged) {
  anim->Loop(touchUpAnimName);
  srs->SetEnabled(false);
  // The base comes last: should it finish the item, ActionFinished has the final word on the
  // sprites and the loop.
  ItemDefDrag::TouchUp(isDragged);
}

void ItemDraggedFromAnim::ActionFinished() {
  // The reverse of TouchUp: the item's own sprites appear as the rig changes to the loop without
  // it.
  srs->SetEnabled(true);
  anim->Loop(touchDownAnimName);
  ItemDefDrag::ActionFinished();
}

}  // namespace location

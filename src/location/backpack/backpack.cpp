/*
 * Runs the belt of a bag, which slides in and out, holds items in slots and hides after a spell
 * without use. `AdoptItems` gathers the items at load, then `Init` trims, hides and places the
 * belt and records where the slots stand. From there `OnFrame` follows the view's width, lets
 * `PackSlots` close gaps and advances a timer that ends in `Hide`. An item stays a child of the
 * slot of its index, so closing a gap moves slots and not items. Hiding, holding an item or
 * blocking the bag sets `isTimeLocked`, which stops the timer.
 */
#include "location/backpack/backpack.h"

namespace location {

namespace {
/// Seconds in which the belt closes up behind a thing that has been used.
constexpr float kPackSeconds = 0.3f;
}  // namespace

void Backpack::Describe(Type<Backpack>& type) {
  type.Inject(&Backpack::Construct).Field("opensToRight", &Backpack::opensToRight);
  type.Required("mergeItemsEffectPrefab", &Backpack::mergeItemsEffectPrefab);
  type.Field("items", &Backpack::items).Required("itemsSlots", &Backpack::itemsSlots);
  type.Required("belt", &Backpack::belt).Required("beltMask", &Backpack::beltMask);
  type.Required("backpackCollider", &Backpack::backpackCollider).Required("bgSr", &Backpack::bgSr);
  type.Required("lidClosedState", &Backpack::lidClosedState).Required("lidOpenedState", &Backpack::lidOpenedState);
  type.Field("beltHideRightPosX", &Backpack::beltHideRightPosX).Field("beltHideDownPosY", &Backpack::beltHideDownPosY);
  type.Field("slotsYPos", &Backpack::slotsYPos).Field("leftPositionShift", &Backpack::leftPositionShift);
  type.Field("showHideDuration", &Backpack::showHideDuration).Field("timeForOpenState", &Backpack::timeForOpenState);

  type.Handler("OnBackpackClicked", &Backpack::OnBackpackClicked).Handler("HideInstantly", &Backpack::HideInstantly);
  // Every object has a Show and a Hide of its own.
  type.Handler("ShowBelt", &Backpack::Show).Handler("HideBelt", &Backpack::Hide);
  type.Handler("BlockBackpack", &Backpack::BlockBackpack).Handler("EnableInteraction", &Backpack::EnableInteraction);
  type.Handler("EnableItems", &Backpack::EnableItems).Handler("ResetTimer", &Backpack::ResetTimer);
  type.Bool("IsShown", &Backpack::isShown).AfterLoad(&Backpack::AdoptItems).Check(&Backpack::CheckPairs);
}
REGISTER_COMPONENT(Backpack);

// Without a parent, the search starts at the backpack itself. Later steps rely on both limits:
// `FixSlotsPosition` divides by the number of slots less one, and `DropSpareSlots` subtracts the
// number of items from that of slots in an unsigned type.
void Backpack::AdoptItems() {
  if (items.empty()) items = (node->Parent() ? node->Parent() : node)->GetAllInChildren<BackpackItemDrag>();
  for (const auto& item : items) item->backpack = this;
  Require(itemsSlots.size() >= 2, "a belt has two slots or more");
  Require(items.size() <= itemsSlots.size(),
          fmt::format("{} items do not fit in {} slots", items.size(), itemsSlots.size()));
}

// The order matters: trimming shifts the hidden position, `UpdateBeltState` copies it, and
// `HideInstantly` puts the belt there. The items are left out of that first hiding because they
// are not initialized yet.
void Backpack::Init() {
  DropSpareSlots();
  UpdateBeltState();
  HideInstantly(false);
  viewCentreX = cameraProvider->MainCamera()->node->Position().x;
  SetPosition();
  for (size_t i = 0; i < items.size(); ++i) {
    items[i]->node->SetParent(itemsSlots.at(i), false);
    items[i]->OnTouchedDown.Add(this, [this] { OnItemHeld(true); });
    items[i]->OnTouchedUp.Add(this, [this] { OnItemHeld(false); });
  }
  FixSlotsPosition();
  FixItemsPositions();
  SetupMergeableItems();
  slotPlaces.clear();
  for (const auto& slot : itemsSlots) slotPlaces.push_back(Vec2(slot->LocalPosition()));
  // All false stands for slots in their first order, so the first packing moves something only if
  // an item is already in the bag.
  packedFor.assign(items.size(), false);
}

void Backpack::OnFrame() {
  // Before `Init` the width is 0 and `slotPlaces` is empty, so neither the bag nor its slots are
  // moved.
  if (viewWidth > 0 && viewWidth != cameraProvider->MainCameraSize().x) SetPosition();
  PackSlots();
  if (isTimeLocked) return;
  timer += Time::Delta();
  if (timer > timeForOpenState) Hide();
}

// ---- Layout

/// What is cut off the belt stays behind the mask, so that it covers no more of the scene than it must.
void Backpack::DropSpareSlots() {
  // With six slots one unit apart and four items, `spare` is 2: the first two slots go, `cut` is
  // 2, and the belt's children move 2 back. With nothing to spare, `cut` is 0 and nothing moves.
  const size_t spare = itemsSlots.size() - std::max<size_t>(items.size(), 2);
  FixSlotsPosition();
  const float cut = itemsSlots.at(spare)->LocalPosition().x - itemsSlots.front()->LocalPosition().x;
  for (const auto& part : belt->Children()) part->SetLocalPosition(part->LocalPosition() - Vec3(cut, 0, 0));
  for (const auto& slot : itemsSlots | std::views::take(spare)) slot->SetActive(false);
  itemsSlots.erase(itemsSlots.begin(), itemsSlots.begin() + static_cast<ptrdiff_t>(spare));
  // A belt turned by -90 degrees has its x axis pointing down, so the same shift is added to x in
  // one case and taken from y in the other.
  beltHideRightPosX += cut;
  beltHideDownPosY -= cut;
}

void Backpack::UpdateBeltState() {
  beltShowPos = {0, 0};
  beltHidePos = opensToRight ? Vec2(beltHideRightPosX, 0) : Vec2(0, beltHideDownPosY);
  belt->SetLocalAngle(opensToRight ? 0 : -90);
  beltMask->SetLocalAngle(belt->LocalAngle());
  // This is the world angle, set after the belt has turned, so that the slots stay upright on a
  // belt that hangs down.
  for (const auto& slot : itemsSlots) slot->SetAngle(0);
}

void Backpack::SetPosition() {
  constexpr float kDepth = -35;
  viewWidth = cameraProvider->MainCameraSize().x;
  const float width = bgSr->Bounds().Size().x;
  // With the view's centre at 0, a view 20 wide, a bag 4 wide and no shift, x is -10 + 2 = -8; a
  // shift of 0.25 makes it -7.
  const float x = viewCentreX - viewWidth / 2 + (0.5f + leftPositionShift) * width;
  node->SetPosition(Vec3(x, node->Position().y, kDepth));
}

void Backpack::FixSlotsPosition() {
  // Both ends are read before the loop, which writes them too. Between 0 and 6, four slots stand
  // at 0, 2, 4 and 6.
  const float first = itemsSlots.front()->LocalPosition().x, last = itemsSlots.back()->LocalPosition().x;
  for (size_t i = 0; i < itemsSlots.size(); ++i) {
    const float share = static_cast<float>(i) / static_cast<float>(itemsSlots.size() - 1);
    itemsSlots[i]->SetLocalPosition(Vec2(Lerp(first, last, share), slotsYPos));
  }
}

void Backpack::FixItemsPositions() {
  for (size_t i = 0; i < items.size(); ++i) {
    items[i]->node->SetPosition(itemsSlots.at(i)->Position());
    items[i]->node->SetAngle(0);
  }
}

void Backpack::PackSlots() {
  // Only while every item rests in its slot: a carried, gliding or merging one is placed by the world, and one that
  // was used but is still shown stands in the scene.
  if (isMerging || slotPlaces.size() != itemsSlots.size()) return;
  // A member, so that a frame allocates nothing.
  std::vector<bool>& inBag = packing;
  inBag.clear();
  for (const auto& item : items) {
    const bool active = item->node->IsActive();
    const bool resting = glm::distance(Vec2(item->node->LocalPosition()), Vec2(item->originLocPos)) < 1e-3f;
    if (active && (item->IsPlaced() || !resting)) return;
    inBag.push_back(active);
  }
  // The early returns above leave `packedFor` alone, so a change made meanwhile is taken up in the
  // first frame in which everything rests.
  if (inBag == packedFor) return;
  packedFor = inBag;

  // If the second of three items is used, `inBag` is true, false, true: slot 0 takes place 0, slot
  // 2 takes place 1, and the empty slot 1 goes last, to place 2. `place` runs on through both
  // loops, so no place is given twice.
  size_t place = 0;
  const auto putAt = [&](size_t i) {
    const Ref<Node>& slot = itemsSlots[i];
    const Vec3 to(slotPlaces[place++], slot->LocalPosition().z);
    tween::Kill(slot);
    if (isShown) {
      tween::LocalMove(slot, to, kPackSeconds).Ease(Ease::OutSine);
    } else {
      slot->SetLocalPosition(to);
    }
  };
  for (size_t i = 0; i < itemsSlots.size(); ++i) {
    if (i < inBag.size() && inBag[i]) putAt(i);
  }
  // A belt keeps two slots even for a single item, so a slot beyond the end of `inBag` counts as
  // empty.
  for (size_t i = 0; i < itemsSlots.size(); ++i) {
    if (i >= inBag.size() || !inBag[i]) putAt(i);
  }
}

void Backpack::ShowForEditor(bool show) {
  UpdateBeltState();
  belt->SetLocalPosition(Vec3(show ? beltShowPos : beltHidePos, 0));
  beltMask->SetActive(show);
  FixItemsPositions();
}

// ---- In and out

void Backpack::Show() {
  isShown = true;
  ResetTimer(false);
  ShowBeltObjects(true);
  SlideBelt(beltShowPos).OnComplete(this, [this] { EnableItems(true); });
  EnableItems(true);
}

void Backpack::Hide() {
  isShown = false;
  ResetTimer(true);
  // The belt is switched off only after the slide, which would otherwise not be seen, while the
  // items stop reacting at once.
  SlideBelt(beltHidePos).OnComplete(this, [this] { ShowBeltObjects(false); });
  EnableItems(false);
}

void Backpack::HideInstantly(bool disableItems) {
  isShown = false;
  ResetTimer(true);
  if (disableItems) EnableItems(false);
  // A slide still under way would carry the belt off from the position set next.
  tween::Kill(belt);
  belt->SetLocalPosition(Vec3(beltHidePos, 0));
  ShowBeltObjects(false);
}

void Backpack::OnBackpackClicked() { isShown ? Hide() : Show(); }

Tween Backpack::SlideBelt(Vec2 to) {
  tween::Kill(belt);
  return tween::LocalMove(belt, Vec3(to, 0), showHideDuration).Ease(Ease::OutSine);
}

void Backpack::ShowBeltObjects(bool show) {
  belt->SetActive(show);
  beltMask->SetActive(show);
}

void Backpack::OpenLid(bool open) {
  Log::Info("$OpenLid, open: {}", open ? "True" : "False");
  lidClosedState->node->SetActive(!open);
  lidOpenedState->node->SetActive(open);
}

// ---- Locks

void Backpack::BlockBackpack(bool isLocked) {
  // The timer's count is kept, so after unblocking it goes on from where it stood unless something
  // has reset it.
  isBackpackLocked = isTimeLocked = isLocked;
  EnableInteraction(!isLocked);
}

void Backpack::EnableItems(bool isEnabled) {
  for (const auto& item : items) item->EnableInteraction(isEnabled);
}

void Backpack::ResetTimer(bool lockTimer) {
  timer = 0;
  isTimeLocked = lockTimer;
}

void Backpack::OnItemHeld(bool isHeld) {
  // Taking an item stops the count at 0 and letting go starts it afresh. On a blocked bag this is
  // skipped, since letting go would set the timer running.
  if (!isBackpackLocked) ResetTimer(isHeld);
}

}  // namespace location

/*
 * Keeps a tile's selection and takes the tile away once it is collected. A tap flips Clicked and
 * lifts or lowers the tile and its glow, while Collect marks it, shrinks it and ends in Vanish.
 * Whether a selection is right is not judged here: the pairs controller reads Clicked and
 * CanCollect, and calls ResetClick or Collect.
 */
#include "location/puzzles/mahjong_item.h"

namespace location {

void MahjongItem::Describe(Type<MahjongItem>& type) {
  using Self = MahjongItem;
  type.Base<ItemDefClick>().Needs<SpriteRenderer>().Field("_itemGlow", &Self::_itemGlow);
  type.Field("_changeLayerWhenSelected", &Self::_changeLayerWhenSelected);
  type.Field("_destLayerName", &Self::_destLayerName).Field("_destSortingOrder", &Self::_destSortingOrder);
  type.Field("_mahjongDisappearSound", &Self::_mahjongDisappearSound).Field("CanCollect", &Self::CanCollect);
  type.Field("OnItemCollectionStartEvent", &Self::OnItemCollectionStartEvent);
  type.Field("OnItemCollectedEvent", &Self::OnItemCollectedEvent);
  type.Handler("IsCollectable", &Self::IsCollectable).Handler("ResetClick", &Self::ResetClick);
  type.Handler("Collect", &Self::Collect).Bool("Clicked", &Self::Clicked).Bool("Collected", &Self::Collected);
}
REGISTER_COMPONENT(MahjongItem);

void MahjongItem::Initialize(Ref<Location> loc) {
  // Initialize may run again, and without this test each collection event would reach the scene
  // twice.
  if (!IsInitialized) {
    OnItemCollectionStart.Add(this, [this] { OnItemCollectionStartEvent.Invoke(); });
    OnItemCollected.Add(this, [this] { OnItemCollectedEvent.Invoke(); });
  }
  ItemDefClick::Initialize(loc);
  tileSorting = ObjectAndLayerPair(sr);
  if (_itemGlow) glowSorting = ObjectAndLayerPair(_itemGlow);
  ShowSelected(false);
}

void MahjongItem::ActionFinished() {
  // Flipped before the base class finishes the action, because the controller takes Clicked as the
  // state after the tap.
  Clicked = !Clicked;
  ShowSelected(Clicked);
  ItemDefClick::ActionFinished();
}

void MahjongItem::ResetClick() {
  Clicked = Collected = false;
  ShowSelected(false);
}

void MahjongItem::ShowSelected(bool isSelected) {
  if (_itemGlow) _itemGlow->node->SetActive(isSelected);
  if (isSelected) return Lift();
  tileSorting.BringToDefault();
  glowSorting.BringToDefault();
}

void MahjongItem::Lift() {
  tileSorting.ChangeLayer(_destLayerName, _destSortingOrder);
  // The glow goes one order lower so that it stays behind its tile: 10 for the tile gives 9 for
  // the glow.
  glowSorting.ChangeLayer(_destLayerName, _destSortingOrder - 1);
}

void MahjongItem::Collect(float startDelay) {
  SetDisableInteractionAtFinish(true);
  EnableInteraction(false);
  // Both are set at once, not when the tile is gone: the controller counts a collected tile as
  // selected when it looks for the end of the game.
  Clicked = Collected = true;
  if (_changeLayerWhenSelected) Lift();
  tween::Scale(node, 0, 0.5f).Delay(startDelay).Ease(Ease::InElastic).OnComplete(this, &MahjongItem::Vanish);
  OnItemCollectionStart.Invoke();
}

void MahjongItem::Vanish() {
  SoundManager::PlaySound(_mahjongDisappearSound);
  node->SetActive(false);
  OnItemCollected.Invoke();
}

void MahjongItem::SetSounds(const AudioClip& mahjongSelectSound, const AudioClip& mahjongDisappearSound) {
  if (!clickSound) clickSound = mahjongSelectSound;
  if (!_mahjongDisappearSound) _mahjongDisappearSound = mahjongDisappearSound;
}

}  // namespace location

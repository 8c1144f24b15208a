#pragma once

#include "location/items/item_def_click.h"
#include "location/items/object_and_layer_pair.h"

namespace location {

/// A tile of a game of pairs. A tap selects it, and another lets it go.
class MahjongItem : public ItemDefClick {
 public:
  static void Describe(Type<MahjongItem>& type);

  void Initialize(Ref<Location> loc) override;
  void ActionFinished() override;

  void ResetClick();
  /// Shrinks away after that many seconds.
  void Collect(float startDelay);
  void IsCollectable(bool canCollect) { CanCollect = canCollect; }
  /// Each only where the tile has none of its own.
  void SetSounds(const AudioClip& mahjongSelectSound, const AudioClip& mahjongDisappearSound);

  Ref<SpriteRenderer> _itemGlow;
  /// A selected tile is always lifted to the layer and order below; with this, so is one that a skip takes.
  bool _changeLayerWhenSelected = false;
  SortingLayer _destLayerName = VERY_TOP_LAYER_NAME;
  int _destSortingOrder = kLiftedOrder;
  AudioClip _mahjongDisappearSound;

  /// A group with a tile that cannot be collected is refused.
  bool CanCollect = true;
  /// Selected or taken; and taken.
  bool Clicked = false;
  bool Collected = false;

  /// As it starts to vanish and when it has; for scripts, and for scenes.
  Event<> OnItemCollectionStart;
  Event<> OnItemCollected;
  Event<> OnItemCollectionStartEvent;
  Event<> OnItemCollectedEvent;

 private:
  void ShowSelected(bool isSelected);
  void Lift();
  void Vanish();

  ObjectAndLayerPair tileSorting;
  ObjectAndLayerPair glowSorting;
};

}  // namespace location

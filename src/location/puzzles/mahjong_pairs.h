#pragma once

#include "location/puzzles/mahjong_item.h"

namespace location {

/// Tiles that belong together. In a scene, their list alone will do.
struct MahjongItemPairs {
  static void Describe(Type<MahjongItemPairs>& type);

  std::vector<Ref<MahjongItem>> Pairs;
};

/// A group vanishes when all of its tiles are selected. A tile of another group cancels the selection.
class MahjongItemPairsController : public Behaviour {
 public:
  static void Describe(Type<MahjongItemPairsController>& type);

  void OnFirstFrame() override;
  void RegisterOnMahjongItemClick(Ref<MahjongItem> mahjongItem, const MahjongItemPairs& pairs);

  /// Take the tiles for the player: all at once, or a group at a time.
  void Skip();
  void SkipStepByStep(float durationBetweenPairsCollect);
  Routine SkipStepByStepAnimation(float durationBetweenPairsCollect);

  std::vector<MahjongItemPairs> ItemPairs;
  /// For a tile of another group, and for a whole group that is refused.
  AudioClip _mahjongIncorrectSound;
  AudioClip _mahjongWrongSound;
  /// For the tiles that have none of their own.
  AudioClip _mahjongSelectSound;
  AudioClip _mahjongDisappearSound;
  /// With the last match, while its tiles are still there.
  Event<> OnMiniGameComplete;

 private:
  Ref<MahjongItem> _currentMahjongItem;
};

}  // namespace location

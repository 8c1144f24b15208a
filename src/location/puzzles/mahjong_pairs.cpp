/*
 * Turns taps on tiles into matches. Each tile reports its finished action together with its group,
 * and the controller compares that group with the last tile it remembers. The tiles hold the
 * selection themselves, so the group tests only read their flags. Both skips go through the same
 * Collect as a real match.
 */
#include "location/puzzles/mahjong_pairs.h"

namespace location {
namespace {

constexpr float kVanishDelay = 0.2f;

bool IsSelected(const MahjongItemPairs& group) {
  return std::ranges::all_of(group.Pairs, [](const auto& tile) { return tile->Clicked; });
}

bool IsCollectable(const MahjongItemPairs& group) {
  return std::ranges::all_of(group.Pairs, [](const auto& tile) { return tile->CanCollect; });
}

void Collect(const MahjongItemPairs& group) {
  for (const auto& tile : group.Pairs) tile->Collect(kVanishDelay);
}

}  // namespace

void MahjongItemPairs::Describe(Type<MahjongItemPairs>& type) {
  type.Required("Pairs", &MahjongItemPairs::Pairs).Shorthand("Pairs");
  // An empty group would pass both all_of tests as selected and collectable, and the step-by-step
  // skip reads the first tile of a group.
  type.Check([](MahjongItemPairs& self) { Require(!self.Pairs.empty(), "a group needs tiles"); });
}

void MahjongItemPairsController::Describe(Type<MahjongItemPairsController>& type) {
  using Self = MahjongItemPairsController;
  type.Required("ItemPairs", &Self::ItemPairs).Field("OnMiniGameComplete", &Self::OnMiniGameComplete);
  type.Field("_mahjongIncorrectSound", &Self::_mahjongIncorrectSound);
  type.Field("_mahjongWrongSound", &Self::_mahjongWrongSound).Field("_mahjongSelectSound", &Self::_mahjongSelectSound);
  type.Field("_mahjongDisappearSound", &Self::_mahjongDisappearSound);
  type.Handler("Skip", &Self::Skip).Handler("SkipStepByStep", &Self::SkipStepByStep);
}
REGISTER_COMPONENT(MahjongItemPairsController);

void MahjongItemPairsController::OnFirstFrame() {
  for (const MahjongItemPairs& group : ItemPairs) {
    for (const auto& tile : group.Pairs) {
      // The callback holds its own copy of the group, but the references in it lead to the same
      // tiles, so their flags are read live.
      tile->OnActionFinishedCallback.Add(this, [this, tile, group] { RegisterOnMahjongItemClick(tile, group); });
      tile->SetSounds(_mahjongSelectSound, _mahjongDisappearSound);
    }
  }
}

void MahjongItemPairsController::RegisterOnMahjongItemClick(Ref<MahjongItem> mahjongItem,
                                                            const MahjongItemPairs& pairs) {
  // Forgotten first in all cases; only a group that is still incomplete puts a tile back.
  const Ref<MahjongItem> previous = std::exchange(_currentMahjongItem, {});
  if (!mahjongItem->Clicked) return Log::Info("Return");

  // With A1 remembered, a tap on B1 lands here: both are reset, and B1 does not start a new
  // selection.
  if (previous && std::ranges::count(pairs.Pairs, previous) == 0) {
    Log::Info("Reseting");
    mahjongItem->ResetClick();
    previous->ResetClick();
    SoundManager::PlaySound(_mahjongIncorrectSound);
  } else if (!IsSelected(pairs)) {
    _currentMahjongItem = mahjongItem;
  } else if (!IsCollectable(pairs)) {
    for (const auto& tile : pairs.Pairs) {
      tile->ResetClick();
      SoundManager::PlaySound(_mahjongWrongSound);
    }
  } else {
    Collect(pairs);
    // Groups collected earlier still count, since Collect leaves Clicked set on their tiles.
    if (std::ranges::all_of(ItemPairs, IsSelected)) OnMiniGameComplete.Invoke();
  }
}

void MahjongItemPairsController::Skip() {
  std::ranges::for_each(ItemPairs, Collect);
  OnMiniGameComplete.Invoke();
}

void MahjongItemPairsController::SkipStepByStep(float durationBetweenPairsCollect) {
  StartRoutine(SkipStepByStepAnimation(durationBetweenPairsCollect));
}

Routine MahjongItemPairsController::SkipStepByStepAnimation(float durationBetweenPairsCollect) {
  for (size_t i = 0; i < ItemPairs.size(); ++i) {
    // The first tile speaks for its group, because Collect marks every tile in it.
    if (ItemPairs.at(i).Pairs.at(0)->Collected) continue;
    // A pause comes before each group but the first in the list. With 0.5 seconds and only group 0
    // already taken, group 1 goes after 0.5 and group 2 after 1.0, and the game is then complete.
    if (i > 0) co_await Seconds(durationBetweenPairsCollect);
    Collect(ItemPairs.at(i));
  }
  OnMiniGameComplete.Invoke();
}

}  // namespace location

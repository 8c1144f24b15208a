#pragma once

#include "location/mini_game/mini_game.h"
#include "location/utilities/sound_actions.h"
#include "story/13_the_tower/safe/vertical_dragger.h"

namespace story::tower {

/// The safe of sliders: it opens when every slider rests on its own stop.
class TheTowerSafeController : public Behaviour {
 public:
  static void Describe(Type<TheTowerSafeController>& type);

  /// After every release: the click of a slider, and the win once all are right.
  void CheckForWin();
  void Skip();
  void Restart();

 private:
  void OnFirstFrame() override;

  Ref<MiniGame> _minigame;
  std::vector<Ref<VerticalDragger>> _items;
  Ref<SoundPlayActionUtility> _itemPlacedSound;
};

}  // namespace story::tower

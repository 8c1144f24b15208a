#pragma once

#include "location/finding/findable.h"
#include "location/mini_game/mini_game.h"
#include "story/02_dinner_with_friends/sketch/etch_a_sketch_game.h"

namespace story::dinner_with_friends {

/// Joins the drawing toy to the mini-game's buttons and to its prize.
class SketchGameControl : public Behaviour {
 public:
  static void Describe(Type<SketchGameControl>& type);

 private:
  void OnFirstFrame() override;
  void Finish();
  Routine Skip();

  Ref<EtchASketchGame> sketchGame;
  Ref<MiniGame> miniGame;
  Ref<MiniGameUI> miniGameUI;
  Ref<Findable> nineCollect;
};

}  // namespace story::dinner_with_friends

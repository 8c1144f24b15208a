#pragma once

#include "game/game_base.h"

namespace game {

/// Slides a label along its parent, as far as half its width, so that it is read whole while its parent's middle is on
/// the screen: a map's names stay whole at the edges of the window as the map scrolls, and are hidden beyond.
class KeptOnScreen : public Behaviour {
 public:
  static void Describe(Type<KeptOnScreen>& type);

  /// Kept clear of the screen's edges, in canvas units.
  float margin = 16;

 private:
  void OnFirstFrame() override;
  void OnFrameEnd() override;

  /// Its anchored x as laid out.
  float restX = 0;
  bool isReady = false;
};

}  // namespace game

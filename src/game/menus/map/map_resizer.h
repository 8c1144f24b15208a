#pragma once

#include "game/game_base.h"

namespace game {

/// Fits a map's picture between two panels, and keeps its proportions.
class MapResizer : public Behaviour {
 public:
  static void Describe(Type<MapResizer>& type);

  /// Takes the rectangle and the image of its own object.
  void init();
  void resize(Ref<Rect> bottomPanel, Ref<Rect> topPanel);

  Ref<Rect> canvasTr;
  float bottomVisibleH = 0;
  Ref<Image> image;
  Ref<Rect> tr;
};

}  // namespace game

#pragma once

#include "game/game_base.h"

namespace game {

/// Lets a panel stretch across its parent while the canvas's width is between two limits, and holds it at the limit
/// that the canvas has passed.
class MinMaxSizeForRectTr : public Behaviour {
 public:
  static void Describe(Type<MinMaxSizeForRectTr>& type);

  void Recalculate();
  void UpdateSize();

  /// What is measured; by default the whole view.
  Ref<Node> canvas;
  float maxWidth = 0;
  float minWidth = 0;

 private:
  void OnFirstFrame() override { Recalculate(); }
  void OnFrame() override;
  float CanvasWidth() const { return canvas ? canvas->box.Size().x : Canvas::Size().x; }

  Ref<Rect> tr;
  // The widths when it last looked.
  float curWidth = 0;
  float canvasWidth = 0;
};

}  // namespace game

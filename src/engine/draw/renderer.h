#pragma once

#include "engine/base/enum_names.h"
#include "engine/binding/type.h"
#include "engine/draw/material.h"
#include "engine/draw/painter.h"

namespace engine {

/// Back to front.
enum class SortingLayer { Background, Default, Front, MiniGame, Overlay, VeryTop };
ENUM_NAMES(SortingLayer, Background, Default, Front, MiniGame, Overlay, VeryTop)

enum class MaskInteraction { None, Inside, Outside };
ENUM_NAMES(MaskInteraction, None, Inside, Outside)

/// Whatever is drawn. In the world the order is sorting layer, order, z, then tree order. Under a `Canvas` it is the
/// canvas's order, then tree order, and all of that over the world.
class Renderer : public Component {
 public:
  static void Describe(Type<Renderer>& type);

  void SetAlpha(float alpha) { color.a = alpha; }
  void SetSorting(SortingLayer layer, int order) {
    sortingLayer = layer;
    sortingOrder = order;
  }

  /// Around what it draws.
  virtual Box LocalBounds() const = 0;
  Box Bounds() const { return Apply(node->WorldMatrix(), LocalBounds()); }

  /// What the painter multiplies every corner's colour by.
  virtual Color Tint() const { return color; }

  /// Called only for frames that are drawn, so nothing that the game depends on may happen here.
  virtual void Draw(Painter& painter) = 0;
  DrawRole GetDrawRole() const final { return DrawRole::Renderer; }

  Color color;
  Material material;
  SortingLayer sortingLayer = SortingLayer::Default;
  int sortingOrder = 0;
  MaskInteraction maskInteraction = MaskInteraction::None;
};

}  // namespace engine

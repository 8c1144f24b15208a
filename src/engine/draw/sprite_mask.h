#pragma once

#include "engine/draw/renderer.h"

namespace engine {

/// The renderers of one layer with an order above `back`, up to and including `front`.
struct MaskRange {
  static void Describe(Type<MaskRange>& type);

  bool Holds(const Renderer& renderer) const {
    return renderer.sortingLayer == layer && renderer.sortingOrder > back && renderer.sortingOrder <= front;
  }
  bool operator==(const MaskRange&) const = default;

  SortingLayer layer = SortingLayer::Default;
  int back = -1;
  int front = 0;
};

/// A shape that renderers can ask to be drawn inside or outside of, with their `maskInteraction`. Every running mask
/// counts for every such renderer in its range, wherever they are in the tree. The mask itself is not seen.
class SpriteMask : public Component {
 public:
  static void Describe(Type<SpriteMask>& type);
  DrawRole GetDrawRole() const final { return DrawRole::Mask; }

  Box LocalBounds() const;

  /// The shape is where this is more than half opaque; without one it is the object's `box`.
  Sprite sprite;
  /// Without one, it counts for all renderers. At most eight different ranges can be in use at a time.
  std::optional<MaskRange> range;
};

}  // namespace engine

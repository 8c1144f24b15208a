#pragma once

#include "engine/draw/renderer.h"

namespace engine {

/// Draws one picture with its pivot on the object. `art` and `picture` in a scene file add one.
class SpriteRenderer : public Renderer {
 public:
  static void Describe(Type<SpriteRenderer>& type);

  Box LocalBounds() const override;
  void Draw(Painter& painter) override;

  Sprite sprite;
  bool flipX = false;
  bool flipY = false;
  /// Draws a plain rectangle of this size in local units when there is no sprite: a dimmer or an overlay.
  Vec2 fill{0};
};

}  // namespace engine

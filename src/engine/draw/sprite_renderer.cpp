/*
 * Places one picture, or a plain rectangle in its absence, and hands it to the painter. Drawing
 * and bounds share one placement, but the bounds put its sides in order.
 */
#include "engine/draw/sprite_renderer.h"

namespace engine {
namespace {

/// The picture's box in local units. Flipping swaps its sides, so `min` need not be the smaller.
Box PlacedBox(const SpriteRenderer& renderer) {
  // A flip is a negative scale about the pivot: with `flipX`, sides at -1 and 3 become 1 and -3.
  const Vec2 scale = Vec2(renderer.flipX ? -1 : 1, renderer.flipY ? -1 : 1) * renderer.node->artScale;
  return {renderer.sprite->box.min * scale, renderer.sprite->box.max * scale};
}

}  // namespace

void SpriteRenderer::Describe(Type<SpriteRenderer>& type) {
  type.Base<Renderer>().Shorthand("sprite").Field("sprite", &SpriteRenderer::sprite);
  type.Field("flipX", &SpriteRenderer::flipX)
      .Field("flipY", &SpriteRenderer::flipY)
      .Field("fill", &SpriteRenderer::fill);
  type.HandlerWith<Sprite>("SetSprite", [](SpriteRenderer& self, const Sprite& sprite) { self.sprite = sprite; });
}
REGISTER_COMPONENT(SpriteRenderer);

Box SpriteRenderer::LocalBounds() const {
  if (!sprite) return Box::Around({}, fill);
  const Box box = PlacedBox(*this);
  // Sorts the sides that a flip has swapped, so 1 and -3 become -3 and 1 again.
  return {glm::min(box.min, box.max), glm::max(box.min, box.max)};
}

void SpriteRenderer::Draw(Painter& painter) {
  if (sprite) {
    painter.Rectangle(sprite->texture, PlacedBox(*this), sprite->uv);
    // Takes the sorted bounds, since the placed box may be inside out.
    if (sprite->opaque) painter.Occlude(LocalBounds());
  } else if (fill != Vec2(0)) {
    painter.Rectangle(nullptr, LocalBounds(), {});
    painter.Occlude(LocalBounds());
  }
}

}  // namespace engine

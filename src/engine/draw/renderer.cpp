/*
 * Binds the settings that all renderers share to names in data, and to handlers that change them
 * later.
 */
#include "engine/draw/renderer.h"

namespace engine {

void Renderer::Describe(Type<Renderer>& type) {
  // `alpha` is stored in `color.a`, so of `color` and `alpha` the one set later decides the
  // opacity.
  type.Field("color", &Renderer::color).Field("alpha", &Renderer::SetAlpha).Field("material", &Renderer::material);
  type.Field("sortingLayer", &Renderer::sortingLayer).Field("sortingOrder", &Renderer::sortingOrder);
  type.Field("maskInteraction", &Renderer::maskInteraction);
  type.Handler("SetAlpha", &Renderer::SetAlpha);
  type.HandlerWith<int>("SetOrder", [](Renderer& self, int order) { self.sortingOrder = order; });
  type.HandlerWith<Color>("SetColor", [](Renderer& self, Color color) { self.color = color; });
}

}  // namespace engine

#pragma once

#include "location/location_base.h"

namespace location {

/// A renderer, and the sorting that it had when the pair was made.
struct ObjectAndLayerPair {
  ObjectAndLayerPair() = default;
  explicit ObjectAndLayerPair(Ref<Renderer> renderer)
      : ObjectRenderer(renderer),
        DefaultSortingLayerName(renderer->sortingLayer),
        DefaultSortingOrder(renderer->sortingOrder) {}

  void ChangeLayer(SortingLayer layerName, int sortingOrder) const {
    if (ObjectRenderer) ObjectRenderer->SetSorting(layerName, sortingOrder);
  }
  void BringToDefault() const { ChangeLayer(DefaultSortingLayerName, DefaultSortingOrder); }

  Ref<Renderer> ObjectRenderer;
  SortingLayer DefaultSortingLayerName = SortingLayer::Default;
  int DefaultSortingOrder = 0;
};

}  // namespace location

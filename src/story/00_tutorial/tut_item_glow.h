#pragma once

#include "location/location_base.h"

namespace story::tutorial {

using namespace location;

/// The ring of light round the item that a step asks for. It also lifts the item over the tutorial's dark overlay.
class TutItemGlow : public Component {
 public:
  static constexpr SortingLayer TOP_LAYER = SortingLayer::Overlay;
  static constexpr int TOP_ORDER = 10;

  static void Describe(Type<TutItemGlow>& type);

  void HighlightAtOrigin() { _highlightSR->node->SetActive(true); }
  /// What is drawn higher already, as in the backpack or under the finger, stays where it is.
  void HighlightOverDark();
  /// What something else has re-sorted since, such as an object that is found, keeps its new place.
  void RemoveHighlight();

 private:
  struct Lifted {
    Ref<Renderer> renderer;
    SortingLayer originLayer;
    int originOrder;
    int topOrder;
  };

  void Attach();
  void Lift(Ref<Renderer> renderer, int order);

  Ref<SpriteRenderer> _mainSR;
  Ref<SpriteRenderer> _highlightSR;
  /// What the item is to be dragged to, which must not be left in the dark.
  Ref<Renderer> destination;

  bool isOverDark = false;
  std::vector<Lifted> lifted;
};

}  // namespace story::tutorial

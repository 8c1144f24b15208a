#pragma once

#include "game/widgets/pooled_scroll_view.h"

namespace game {

template <class TData>
class CarouselCell;

/// What a carousel shares with its cells.
template <class TData>
struct CarouselContext {
  /// The carousel's length along its axis.
  float size = 0;
  Vec2 cellSize{0};
  ScrollDirection direction = ScrollDirection::Horizontal;

  Event<CarouselCell<TData>&> instantiated;
  Event<CarouselCell<TData>&, bool> visibilityChanged;
  Event<CarouselCell<TData>&, const TData&> refreshed;
};

/// A card of a carousel. It sizes and places itself; a subclass shows the item.
template <class TData>
class CarouselCell : public ListCell<TData, CarouselContext<TData>> {
 public:
  void Initialize() final {
    if (const Ref<Rect> rect = this->node->template Get<Rect>()) rect->SetSize(this->context->cellSize);
    OnInitialized();
    this->context->instantiated.Invoke(*this);
  }

  void UpdateContent(const TData& item) final {
    Refresh(item);
    this->context->refreshed.Invoke(*this, item);
  }

  /// The view is twice as long as the carousel, so that cards come and go out of sight.
  void UpdatePosition(float position) final {
    const float along = this->context->size * (2 * std::clamp(position, 0.0f, 1.0f) - 1);
    Vec3 local = this->node->LocalPosition();
    this->context->direction == ScrollDirection::Horizontal ? local.x = along : local.y = -along;
    this->node->SetLocalPosition(local);
    OnPositionUpdated(position);
  }

  void SetVisible(bool visible) final {
    if (visible == this->IsVisible()) return;
    this->node->SetActive(visible);
    OnVisibilityChanged(visible);
    this->context->visibilityChanged.Invoke(*this, visible);
  }

 protected:
  virtual void OnInitialized() {}
  virtual void Refresh(const TData& item) = 0;
  virtual void OnVisibilityChanged(bool visibility) {}
  virtual void OnPositionUpdated(float position) {}
};

}  // namespace game

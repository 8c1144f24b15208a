/*
 * Keeps a scroller's position, counted in cards, in step with pooled cells and brings it to rest
 * on a whole card. Setup stores the data and its count; Initialize derives the cell interval and
 * hooks up the scroller, whose changes come back through OnScrolled to move the cells and report
 * the active card. The end of a drag, indicator taps and callers move the position through
 * ScrollTo, while auto-scrolling runs the same ScrollRoutine in a routine of its own. The two
 * routine handles are kept apart, so a drag has to stop both.
 */
#pragma once

#include "game/widgets/carousel_cell.h"
#include "game/widgets/carousel_tween_utils.h"
#include "game/widgets/page_indicator.h"

namespace game {

/// A row or column of cards that comes to rest with one of them in the middle. `TCell` is a `CarouselCell<TData>`.
/// Positions count cards; when it loops, those beyond the ends stand for the same cards again.
template <class TData, class TCell>
class LoopingCarouselView : public PooledScrollView<TData, CarouselContext<TData>>, public DragHandler {
  using View = LoopingCarouselView;
  using Pooled = PooledScrollView<TData, CarouselContext<TData>>;

 public:
  /// Screen pixels of the last movement, above which letting go is a flick.
  static constexpr float FlickThreshold = 3;

  static void Describe(Type<View>& type) {
    type.template Base<Pooled>().template Needs<engine::Scroller>().Field("scroller", &View::Scroller);
    type.Field("cellPrefab", &View::CellPrefabInternal).Field("cellSize", &View::CellSize);
    type.Field("cellSpacing", &View::CellSpacing).Field("snapAnimationDuration", &View::SnapAnimationDuration);
    type.Field("snapAnimationType", &View::SnapAnimationType)
        .Field("autoScrollingEnabled", &View::AutoScrollingEnabled);
    type.Field("autoScrollingIntervalSec", &View::AutoScrollingIntervalSec);
    type.Field("inverseAutoScrollingDirection", &View::InverseAutoScrollingDirection);
    type.Field("progressView", &View::ProgressView).Field("progressViewInteraction", &View::ProgressViewInteraction);
    type.AfterLoad([](View& view) {
      if (!view.Scroller) view.Scroller = view.node->template Get<engine::Scroller>();
      Require(view.isManualObjectsSet || view.CellPrefabInternal, "A carousel needs a cellPrefab or ready cells");
    });
  }

  virtual void Setup(std::vector<TData> dataList) {
    // Set first, because the first UpdateContents leads to Initialize, which needs the count to
    // report the active card.
    dataCount = static_cast<int>(dataList.size());
    this->UpdateContents(std::move(dataList));
    Scroller->totalCount = dataCount;
    DataChanged.Invoke();
    if (ProgressView) ProgressView->Setup(dataCount);
  }

  int DataCount() const { return dataCount; }
  /// The nearest whole position; a half goes to the even one.
  int ActiveCellPosition() const { return static_cast<int>(std::nearbyint(Scroller->Position())); }
  int ActiveCellIndex() const { return Pooled::CircularIndex(ActiveCellPosition(), dataCount); }
  bool IsScrolling() const { return _scrollCoroutine.IsRunning(); }
  bool IsAutoScrolling() const { return _autoScrollCoroutine.IsRunning(); }
  bool IsDragging() const { return isDragging; }
  bool Draggable() const { return Scroller->draggable; }
  engine::ScrollDirection ScrollDirection() const { return Scroller->direction; }

  float GetCircularPosition(float position) const {
    if (dataCount <= 0) return 0;
    const float count = static_cast<float>(dataCount);
    // With four cards, 5 becomes 1, and -1 becomes fmod(0, 4) + 3 = 3.
    return position < 0 ? std::fmod(position + 1, count) + count - 1 : std::fmod(position, count);
  }

  /// Without a duration it jumps there.
  virtual void ScrollTo(float position, float duration, Ease easeType, Action onComplete = {}) {
    StopScrolling();
    const Action finish{this, [this, onComplete] {
                          // Cleared before the callback, which may start another scroll: clearing
                          // afterwards would lose the new handle.
                          _scrollCoroutine = {};
                          onComplete();
                        }};
    if (duration > 0) {
      _scrollCoroutine = this->StartRoutine(ScrollRoutine(position, duration, easeType, finish));
    } else {
      Scroller->SetPosition(GetCircularPosition(position));
      onComplete();
    }
  }
  virtual void ScrollToBefore(float duration, Ease easeType, Action onComplete = {}) {
    ScrollTo(Reachable(ActiveCellPosition() - 1), duration, easeType, onComplete);
  }
  virtual void ScrollToAfter(float duration, Ease easeType, Action onComplete = {}) {
    ScrollTo(Reachable(ActiveCellPosition() + 1), duration, easeType, onComplete);
  }
  void StopScrolling() { std::exchange(_scrollCoroutine, {}).Stop(); }

  void StartAutoScrolling() {
    StopAutoScrolling();
    _autoScrollCoroutine = this->StartRoutine(AutoScrollRoutine());
  }
  void StopAutoScrolling() { std::exchange(_autoScrollCoroutine, {}).Stop(); }

  void OnBeginDrag(const PointerEvent& event) override {
    _draggableCache = Scroller->draggable;
    isHeld = true;
    if (!_draggableCache) return;
    const int axis = AxisOf(ScrollDirection());
    // Movement mainly across the axis is not for this carousel: in a row, a delta of (2, 5)
    // switches dragging off until the drag ends.
    if (std::abs(event.delta[1 - axis]) > std::abs(event.delta[axis])) {
      Scroller->draggable = false;
      return;
    }
    // A running scroll or auto-scroll would go on setting the position against the finger.
    StopScrolling();
    StopAutoScrolling();
    isDragging = true;
  }

  void OnEndDrag(const PointerEvent& event) override {
    // An end without a begin is ignored, as after OnDisabled has already restored the scroller.
    if (!std::exchange(isHeld, false)) return;
    Scroller->draggable = _draggableCache;
    if (!_draggableCache) return;
    // Positive means towards higher positions: a row is pulled to the left, a column along
    // positive y.
    const float forward = AxisOf(ScrollDirection()) == 0 ? -event.delta.x : event.delta.y;
    int target = ActiveCellPosition();
    // In a row at 2.2, a last delta.x of -5 goes to 3 and one of 5 to 2; at -1 it is no flick and
    // the nearest card, 2, stays the target.
    if (forward > FlickThreshold) target = static_cast<int>(std::ceil(Scroller->Position()));
    if (forward < -FlickThreshold) target = static_cast<int>(std::floor(Scroller->Position()));
    ScrollTo(Reachable(target), SnapAnimationDuration, SnapAnimationType);
    if (AutoScrollingEnabled) StartAutoScrolling();
    isDragging = false;
  }

  /// By default the one on its own object.
  Ref<engine::Scroller> Scroller;
  Template CellPrefabInternal;
  /// These two are read once, at the first `Setup`.
  Vec2 CellSize{100};
  float CellSpacing = 30;
  float SnapAnimationDuration = 0.2f;
  Ease SnapAnimationType = Ease::OutQuad;
  bool AutoScrollingEnabled = false;
  float AutoScrollingIntervalSec = 3;
  bool InverseAutoScrollingDirection = false;
  Ref<PageIndicator> ProgressView;
  /// Whether a tap on the indicator scrolls to that card.
  bool ProgressViewInteraction = false;

  // Carries the index of the card within the data, even when the position lies beyond the ends.
  Event<int> ActiveCellChanged;
  Event<> DataChanged;
  Event<TCell&> CarouselCellInstantiated;
  Event<TCell&, const TData&> CarouselCellRefreshed;
  Event<TCell&, bool> CarouselCellVisibilityChanged;

 protected:
  Template CellPrefab() const override { return CellPrefabInternal; }

  void Initialize() override {
    if (!this->cellContainer) this->cellContainer = this->node;
    const int axis = AxisOf(ScrollDirection());
    const Ref<Rect> container = this->cellContainer->template Get<Rect>();
    Require(container && container->Size()[axis] > 0, "A carousel's cell container needs a Rect with a size");

    const float size = container->Size()[axis], step = CellSize[axis] + CellSpacing;
    Require(step > 0, "A carousel's cells need a size");
    // A cell's UpdatePosition spreads 0 to 1 over twice the container's size. With a size of 1000
    // and the default 100 + 30, the interval is 0.065, and 0.065 * 2000 is the step of 130.
    this->cellInterval = 0.5f * step / size;
    this->Context.size = size;
    this->Context.cellSize = CellSize;
    this->Context.direction = ScrollDirection();
    Forward(this->Context.instantiated, CarouselCellInstantiated);
    Forward(this->Context.visibilityChanged, CarouselCellVisibilityChanged);
    Forward(this->Context.refreshed, CarouselCellRefreshed);
    ReportActiveCell();

    Scroller->onValueChanged = {this, &View::OnScrolled};
    Scroller->endless = this->loop;
    // A length set on the scroller is kept; zero takes the step between cards.
    if (Scroller->itemLength == 0) Scroller->itemLength = step;
    if (AutoScrollingEnabled) StartAutoScrolling();
    if (const auto clickable = ProgressView.template As<ClickablePageIndicator>()) {
      clickable->ElementClicked.Add(this, &View::OnProgressViewElementClicked);
    }
  }

  void OnEnabled() override {
    // Removed in OnDisabled, so that switching the object off and on does not add the indicator
    // twice.
    if (ProgressView) ActiveCellChanged.Add(ProgressView, &PageIndicator::SetActiveIndex);
  }

  void OnDisabled() override {
    if (ProgressView) ActiveCellChanged.Remove(ProgressView);
    // The end of a drag that is under way will not be heard.
    if (std::exchange(isHeld, false) && Scroller) Scroller->draggable = _draggableCache;
    isDragging = false;
  }

 private:
  template <class... Rest>
  void Forward(Event<CarouselCell<TData>&, Rest...>& from, Event<TCell&, Rest...>& to) {
    // A cell that is not a TCell makes this cast throw std::bad_cast.
    from.Add(this, [&to](CarouselCell<TData>& cell, Rest... rest) { to.Invoke(dynamic_cast<TCell&>(cell), rest...); });
  }

  float Reachable(int position) const {
    // Without looping, four cards allow 0 to 3, so 4 becomes 3; with no data the outer max still
    // gives 0.
    return static_cast<float>(this->loop ? position : std::max(0, std::min(position, dataCount - 1)));
  }

  void ReportActiveCell() {
    _activeCellIndex = ActiveCellIndex();
    ActiveCellChanged.Invoke(_activeCellIndex);
  }

  void OnScrolled(float position) {
    this->UpdatePosition(position);
    // The position changes many times between two cards, but listeners hear of it when the nearest
    // card changes.
    if (ActiveCellIndex() != _activeCellIndex) ReportActiveCell();
  }

  void OnProgressViewElementClicked(int index) {
    if (!ProgressViewInteraction) return;
    StopAutoScrolling();
    // Runs when the scroll has arrived. If a drag cuts the scroll off instead, OnEndDrag restarts
    // auto-scrolling itself.
    const Action resume{this, [this] {
                          if (AutoScrollingEnabled) StartAutoScrolling();
                        }};
    ScrollTo(static_cast<float>(index), SnapAnimationDuration, SnapAnimationType, resume);
  }

  Routine ScrollRoutine(float position, float duration, Ease easeType, Action onComplete) {
    co_await CarouselTweenUtils::CreateFloatAnimationRoutine(Scroller->Position(), position, duration, easeType,
                                                             {Scroller, &engine::Scroller::SetPosition}, {});
    // The animation may run past the ends, so that a loop of four goes from 3 on to 4 and not back
    // through the row; the position then becomes 0, which shows the same card.
    Scroller->SetPosition(GetCircularPosition(position));
    onComplete();
  }

  Routine AutoScrollRoutine() {
    while (true) {
      co_await Seconds(AutoScrollingIntervalSec);
      const float target = Reachable(ActiveCellPosition() + (InverseAutoScrollingDirection ? -1 : 1));
      // Awaited here and not started with ScrollTo, so StopAutoScrolling also stops a movement
      // under way, and IsScrolling does not report it.
      co_await ScrollRoutine(target, SnapAnimationDuration, SnapAnimationType, {});
    }
  }

  int dataCount = 0;
  // Matches no card until the first report.
  int _activeCellIndex = -1;
  bool isDragging = false;
  /// From the beginning of a drag in any direction to its end.
  bool isHeld = false;
  /// Whether the scroller was draggable when this drag began; a drag across the axis switches that off meanwhile.
  bool _draggableCache = false;
  RoutineHandle _scrollCoroutine;
  RoutineHandle _autoScrollCoroutine;
};

}  // namespace game

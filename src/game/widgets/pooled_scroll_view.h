#pragma once

#include "engine/base/type_name.h"
#include "game/game_base.h"

namespace game {

/// One of the cells that a `PooledScrollView` moves about and fills with one item after another.
template <class TItemData, class TContext>
class ListCell : public Behaviour {
 public:
  virtual bool IsVisible() const { return node->IsActive(); }
  virtual void SetVisible(bool visible) { node->SetActive(visible); }
  virtual void SetContext(TContext& shared) { context = &shared; }
  /// Once, after `SetContext`.
  virtual void Initialize() {}
  virtual void UpdateContent(const TItemData& item) = 0;
  /// 0 is the start of the view and 1 its end.
  virtual void UpdatePosition(float position) = 0;

  int Index = -1;

 protected:
  /// The view's own, which outlasts its cells.
  TContext* context = nullptr;
};

struct EmptyScrollContext {};

/// Shows a list through just enough cells to cover the view. At scroll position k, item k stands at `scrollOffset`.
template <class TItemData, class TContext = EmptyScrollContext>
class PooledScrollView : public Behaviour {
 public:
  using Cell = ListCell<TItemData, TContext>;

  static void Describe(Type<PooledScrollView>& type) {
    using View = PooledScrollView;
    type.Field("cellInterval", &View::cellInterval).Field("scrollOffset", &View::scrollOffset);
    type.Field("loop", &View::loop).Field("cellContainer", &View::cellContainer);
    type.Field("isManualObjectsSet", &View::isManualObjectsSet).Field("readyCellsForPool", &View::readyCellsForPool);
    type.Check([](View& view) { Require(view.cellInterval > 0, "cellInterval must be above 0"); });
  }

  static int CircularIndex(int i, int size) {
    if (size < 1) return 0;
    return i < 0 ? size - 1 + (i + 1) % size : i % size;
  }

  virtual void UpdateContents(std::vector<TItemData> itemsSource) {
    ItemsSource = std::move(itemsSource);
    Refresh();
  }
  virtual void Relayout() { UpdatePosition(currentPosition, false); }
  /// Also gives every shown cell its content again.
  virtual void Refresh() { UpdatePosition(currentPosition, true); }
  virtual void UpdatePosition(float position) { UpdatePosition(position, false); }

  /// Between two neighbours, as a share of the view.
  float cellInterval = 0.5f;
  float scrollOffset = 0.5f;
  bool loop = false;
  Ref<Node> cellContainer;
  /// Takes `readyCellsForPool` from the scene, and makes no cells.
  bool isManualObjectsSet = false;
  std::vector<Ref<Cell>> readyCellsForPool;

  /// Never shrinks.
  std::vector<Ref<Cell>> pool;
  std::vector<TItemData> ItemsSource;

 protected:
  virtual Template CellPrefab() const = 0;
  /// Before the first layout.
  virtual void Initialize() {}

  TContext Context;

 private:
  int PoolSize() const { return static_cast<int>(pool.size()); }

  void UpdatePosition(float position, bool forceRefresh) {
    if (!initialized) {
      Initialize();
      initialized = true;
    }
    currentPosition = position;

    const float start = position - scrollOffset / cellInterval;
    const float firstPosition = (std::ceil(start) - start) * cellInterval;
    if (firstPosition + PoolSize() * cellInterval < 1) ResizePool(firstPosition);
    UpdateCells(firstPosition, static_cast<int>(std::ceil(start)), forceRefresh);
  }

  void ResizePool(float firstPosition) {
    if (!isManualObjectsSet) {
      const int needed = static_cast<int>(std::ceil((1 - firstPosition) / cellInterval));
      while (PoolSize() < needed) Adopt(MakeCell());
    } else if (pool.empty()) {
      for (const auto& cell : readyCellsForPool) {
        Adopt(cell);
        Log::Info("Pooled the cell {}", cell->node->name);
      }
    }
  }

  Ref<Cell> MakeCell() {
    const Ref<Node> object = Instantiate(CellPrefab(), cellContainer);
    if (const Ref<Cell> cell = object->Get<Cell>()) return cell;
    object->Destroy();
    throw Error(fmt::format("ListCell<{}, {}> component not found in {}.", FullName(typeid(TItemData)),
                            FullName(typeid(TContext)), object->name));
  }

  void Adopt(Ref<Cell> cell) {
    cell->SetContext(Context);
    cell->Initialize();
    cell->SetVisible(false);
    pool.push_back(cell);
  }

  void UpdateCells(float firstPosition, int firstIndex, bool forceRefresh) {
    const int itemCount = static_cast<int>(ItemsSource.size());
    for (int i = 0; i < PoolSize(); ++i) {
      // An item keeps its cell for as long as it is in view.
      Cell& cell = *pool.at(CircularIndex(firstIndex + i, PoolSize()));
      const int index = loop ? CircularIndex(firstIndex + i, itemCount) : firstIndex + i;
      const float position = firstPosition + i * cellInterval;
      if (index < 0 || index >= itemCount || position > 1) {
        cell.SetVisible(false);
        continue;
      }
      if (forceRefresh || cell.Index != index || !cell.IsVisible()) {
        cell.Index = index;
        cell.SetVisible(true);
        cell.UpdateContent(ItemsSource.at(index));
      }
      cell.UpdatePosition(position);
    }
  }

  bool initialized = false;
  float currentPosition = 0;
};

}  // namespace game

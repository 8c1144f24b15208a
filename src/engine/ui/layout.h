#pragma once

#include "engine/ui/rect.h"

namespace engine {

/// Places the active children that have a `Rect` and are not `free`, in tree order. It does so again at the end of a
/// frame in which they or their sizes changed; in between they may be moved about.
class Layout : public Behaviour {
 public:
  static void Describe(Type<Layout>& type);

  /// Brings the layout of an object, if it has one, and those within it up to date now.
  static void Update(const Node& node);

  Vec2 spacing{0};
  /// Left, top, right, bottom.
  Vec4 padding{0};
  /// Where the children gather when there is room to spare, as a share of the box.
  Vec2 align{0.5f};
  /// Resizes the object around its children: a row's width, the height of a column or grid.
  bool fit = false;

 protected:
  virtual void Arrange() = 0;

  /// Fits the object to content of that length, if it is to, and gives the box within the padding.
  Box MakeRoom(int axis, float length);
  /// Puts the top left corner of a child's box there.
  static void Place(Rect& child, Vec2 corner);

  std::vector<Rect*> items;

 private:
  struct Seen {
    Life life;
    Box box;
    bool operator==(const Seen&) const = default;
  };

  void OnEnabled() override { Refresh(); }
  void OnFrameEnd() override { Refresh(); }
  void Refresh();
  void Look(std::vector<Seen>& seen) const;

  std::vector<Seen> arranged, present;
};

/// A row or a column. A child that stretches across it keeps its own place in that direction.
class LineLayout : public Layout {
 protected:
  explicit LineLayout(int axis) : axis(axis) {}

 private:
  void Arrange() override;
  const int axis;
};

/// Left to right. `Row: 24` sets the spacing.
class Row : public LineLayout {
 public:
  Row() : LineLayout(0) {}
  static void Describe(Type<Row>& type);
};

/// Top to bottom.
class Column : public LineLayout {
 public:
  Column() : LineLayout(1) {}
  static void Describe(Type<Column>& type);
};

/// Rows of equal cells, each as large as the largest child.
class Grid : public Layout {
 public:
  static void Describe(Type<Grid>& type);
  int columns = 2;

 private:
  void Arrange() override;
};

}  // namespace engine

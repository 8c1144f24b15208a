/*
 * Places child rects in a line or a grid, from the innermost layout outwards. Update fits a node's
 * text and then refreshes its layout, and Refresh first updates the children, so that their sizes
 * are settled before it measures them. It arranges only if the boxes differ from those the last
 * arrangement left. Both kinds of Arrange get their space from MakeRoom and set positions through
 * Place.
 */
#include "engine/ui/layout.h"

#include "engine/ui/fit_text.h"

namespace engine {

void Layout::Describe(Type<Layout>& type) {
  type.Needs<Rect>().Field("spacing", &Layout::spacing).Field("fit", &Layout::fit);
  type.Custom("padding", [](Layout& layout, Loader&, const Data& data) { layout.padding = ReadEdges(data); });
  type.Custom("align", [](Layout& layout, Loader&, const Data& data) { layout.align = ReadSpot(data); });
}

void Row::Describe(Type<Row>& type) { type.Base<Layout>().Shorthand("spacing"); }
REGISTER_COMPONENT(Row);

void Column::Describe(Type<Column>& type) { type.Base<Layout>().Shorthand("spacing"); }
REGISTER_COMPONENT(Column);

void Grid::Describe(Type<Grid>& type) {
  type.Base<Layout>().Field("columns", &Grid::columns);
  // Arrange divides by the number of columns.
  type.Check([](Grid& grid) { Require(grid.columns > 0, "A grid needs at least one column"); });
}
REGISTER_COMPONENT(Grid);

void Layout::Update(const Node& node) {
  if (const auto text = node.Get<FitText>(); text && text->IsEnabled()) text->Fit();
  if (const auto layout = node.Get<Layout>(); layout && layout->IsEnabled()) layout->Refresh();
}

void Layout::Refresh() {
  items.clear();
  for (const auto& child : node->Children()) {
    const Ref<Rect> rect = child->Get<Rect>();
    if (!rect || rect->free || !child->IsActive()) continue;
    Update(*child);
    items.push_back(&*rect);
  }
  Look(present);
  // Compares lives as well as boxes, so a new item of the same size still counts. Boxes are
  // relative to their nodes, so a move alone does not.
  if (present == arranged) return;
  Arrange();
  // Taken after arranging, because `fit` may have changed this node's own box.
  Look(arranged);
}

void Layout::Look(std::vector<Seen>& seen) const {
  seen.clear();
  seen.push_back({GetLife(), node->box});
  for (const Rect* item : items) seen.push_back({item->GetLife(), item->node->box});
}

Box Layout::MakeRoom(int axis, float length) {
  const Vec2 before{padding.x, padding.w}, after{padding.z, padding.y};
  if (fit) {
    Vec2 size = node->box.Size();
    size[axis] = before[axis] + length + after[axis];
    node->Get<Rect>()->SetSize(size);
  }
  // Read after SetSize, so that the room has the fitted size.
  return {node->box.min + before, node->box.max - after};
}

void Layout::Place(Rect& child, Vec2 corner) {
  const Box& box = child.node->box;
  // `corner` is the top left in the parent; a box that begins at -50 puts its node 50 to the right
  // of it.
  child.node->SetLocalPosition(corner - Vec2(box.min.x, box.max.y));
}

void LineLayout::Arrange() {
  // Each item adds a spacing, one too many: three of 100 with 10 between them make 320.
  float length = items.empty() ? 0 : -spacing[axis];
  for (const Rect* item : items) length += item->Size()[axis] + spacing[axis];
  const Box room = MakeRoom(axis, length);

  const int across = 1 - axis;
  float passed = 0;
  for (Rect* item : items) {
    const Vec2 size = item->Size();
    Vec2 low = room.min + (room.Size() - size) * align;
    low[axis] = room.min[axis] + (room.Size()[axis] - length) * align[axis];
    // A column fills from the top: in a length of 100, items of 60 and 30 with 10 between them get
    // low edges at 40 and 0.
    low[axis] += axis == 0 ? passed : length - passed - size.y;
    // An item whose anchors stretch it across the line keeps the place they give it there.
    if (item->Anchors().Size()[across] != 0) {
      low[across] = item->node->LocalPosition()[across] + item->node->box.min[across];
    }
    Place(*item, {low.x, low.y + size.y});
    passed += size[axis] + spacing[axis];
  }
}

void Grid::Arrange() {
  Vec2 cell{0};
  for (const Rect* item : items) cell = glm::max(cell, item->Size());
  const int count = static_cast<int>(items.size());
  // Seven items in three columns take three rows, rounded up.
  const Vec2 cells(std::min(count, columns), (count + columns - 1) / columns);
  // Without items this would be minus one spacing.
  const Vec2 size = glm::max(Vec2(0), cells * (cell + spacing) - spacing);
  const Box room = MakeRoom(1, size.y);

  const Vec2 topLeft = room.min + (room.Size() - size) * align + Vec2(0, size.y);
  for (int i = 0; i < count; ++i) {
    // With three columns, item 4 goes to column 1 of row 1, centred in its cell if smaller; y is
    // negated below as rows go down.
    const Vec2 inward = Vec2(i % columns, i / columns) * (cell + spacing) + (cell - items[i]->Size()) * 0.5f;
    Place(*items[i], topLeft + Vec2(inward.x, -inward.y));
  }
}

}  // namespace engine

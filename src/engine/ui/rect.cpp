/*
 * Turns what a scene says about anchors, margins and sizes into a local position and a `box`.
 * Loading collects values in `written`, and `Settle` converts them once into anchors, pivot and
 * size offset; the setters call it first, so they work on settled values. Changes of size, anchors
 * or pivot end in `LayOut`, which places the object within its parent's box and goes on to the
 * children if its own box changed.
 */
#include "engine/ui/rect.h"

#include "engine/draw/canvas.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

struct Preset {
  std::string_view name;
  Box anchors;
};

// An axis whose min equals its max is a point; one where they differ stretches, so `fill_top`
// stretches in x alone.
const Preset kPresets[] = {
    {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}}, {"top", {{0.5f, 1}, {0.5f, 1}}},
    {"bottom", {{0.5f, 0}, {0.5f, 0}}},       {"left", {{0, 0.5f}, {0, 0.5f}}},
    {"right", {{1, 0.5f}, {1, 0.5f}}},        {"top_left", {{0, 1}, {0, 1}}},
    {"top_right", {{1, 1}, {1, 1}}},          {"bottom_left", {{0, 0}, {0, 0}}},
    {"bottom_right", {{1, 0}, {1, 0}}},       {"fill", {{0, 0}, {1, 1}}},
    {"fill_x", {{0, 0.5f}, {1, 0.5f}}},       {"fill_y", {{0.5f, 0}, {0.5f, 1}}},
    {"fill_top", {{0, 1}, {1, 1}}},           {"fill_bottom", {{0, 0}, {1, 0}}},
    {"fill_left", {{0, 0}, {0, 1}}},          {"fill_right", {{1, 0}, {1, 1}}},
};

Box ReadAnchors(const Data& data) {
  if (data.IsScalar()) {
    const auto preset = std::ranges::find(kPresets, data.Text(), &Preset::name);
    if (preset == std::end(kPresets)) data.Fail("\"" + data.Text() + "\" is no anchor, such as top_left or fill");
    return preset->anchors;
  }
  const auto items = data.Items();
  if (items.size() != 2 && items.size() != 4) data.Fail("expected a name, [x, y] or [x0, y0, x1, y1]");
  // With two numbers this is the first pair again, so min equals max.
  const auto last = items.last(2);
  return {{items[0].AsFloat(), items[1].AsFloat()}, {last[0].AsFloat(), last[1].AsFloat()}};
}

/// Such a canvas takes its box and its place from the window.
bool IsOutermostCanvas(const Node& node) {
  return node.Get<Canvas>() && !(node.Parent() && Canvas::OrderOf(*node.Parent()));
}

}  // namespace

Vec4 ReadEdges(const Data& data) {
  const auto items = data.Items();
  const size_t count = items.size();
  if (count != 1 && count != 2 && count != 4) data.Fail("expected a number, [x, y] or [left, top, right, bottom]");
  // The index wraps round: [20, 5] gives left 20, top 5, right 20, bottom 5.
  return {items[0].AsFloat(), items[1 % count].AsFloat(), items[2 % count].AsFloat(), items[3 % count].AsFloat()};
}

Vec2 ReadSpot(const Data& data) { return ReadAnchors(data).Centre(); }

void Rect::Describe(Type<Rect>& type) {
  type.Custom("anchor", [](Rect& rect, Loader&, const Data& data) { rect.anchors = ReadAnchors(data); });
  type.Custom("pivot", [](Rect& rect, Loader&, const Data& data) { rect.written->pivot = ReadSpot(data); });
  type.Custom("margin", [](Rect& rect, Loader&, const Data& data) { rect.written->margin = ReadEdges(data); });
  type.Custom("at", [](Rect& rect, Loader& loader, const Data& data) { Read(loader, data, rect.written->at); });
  type.Custom("width", [](Rect& rect, Loader&, const Data& data) { rect.written->width = data.AsFloat(); });
  type.Custom("height", [](Rect& rect, Loader&, const Data& data) { rect.written->height = data.AsFloat(); });
  type.Custom("size", [](Rect& rect, Loader& loader, const Data& data) {
    Vec2 size{0};
    Read(loader, data, size);
    rect.written->width = size.x;
    rect.written->height = size.y;
  });
  type.Field("free", &Rect::free).Shorthand("anchor").AfterLoad(&Rect::Settle);
}
REGISTER_COMPONENT(Rect);

void Rect::LayOutChildren(const Node& parent) {
  for (const auto& child : parent.Children()) {
    const Ref<Rect> rect = child->Get<Rect>();
    // A child that is still unsettled is passed over, as `Settle` lays it out itself.
    if (rect && !rect->written) rect->LayOut();
  }
}

void Rect::SetAnchoredPosition(Vec2 position) {
  Settle();
  node->SetLocalPosition(origin + position);
}

void Rect::SetSize(Vec2 size) {
  Settle();
  // Where the anchors span 800, a size of 600 becomes an offset of -200; once the span grows to
  // 1000, the size is 800.
  SetSizeOffset(size - AnchorBox().Size());
}

void Rect::SetSizeOffset(Vec2 offset) {
  Settle();
  sizeOffset = offset;
  LayOut();
}

void Rect::SetAnchors(Box value) {
  Settle();
  anchors = value;
  LayOut();
}

void Rect::SetPivot(Vec2 value) {
  Settle();
  pivot = value;
  LayOut();
}

// It may have been given another parent since it was loaded.
void Rect::OnCreated() { written ? Settle() : LayOut(); }

void Rect::OnParentChanged() {
  const Vec2 placed = node->LocalPosition();
  LayOut();
  // `LayOut` keeps the anchored position and so shifts the object by the change of origin; this
  // puts the local position back.
  node->SetLocalPosition(placed);
}

void Rect::Settle() {
  if (!written) return;
  const Written said = *std::exchange(written, std::nullopt);

  Vec2 size = node->box.Size();
  if (!node->box.IsEmpty()) {
    // The pivot is where the local origin falls in the existing box: from -50 to 150 that is 50 /
    // 200 = 0.25.
    pivot = -node->box.min / size;
  } else if (const auto image = node->Get<Image>()) {
    size = image->NativeSize();
  }
  if (anchors.min != anchors.max) pivot = anchors.Centre();
  pivot = said.pivot.value_or(pivot);
  sizeOffset = {said.width.value_or(size.x), said.height.value_or(size.y)};

  Vec2 at = said.at.value_or(Vec2(node->LocalPosition()));
  const Vec2 before{said.margin.x, said.margin.w}, after{said.margin.z, said.margin.y};
  for (int axis : {0, 1}) {
    if (anchors.min[axis] == anchors.max[axis]) continue;
    // A stretching axis ignores a written width or height. Margins of 20 and 0 make it 20 shorter
    // and, at pivot 0.5, move it by 10, which leaves just those gaps.
    sizeOffset[axis] = -before[axis] - after[axis];
    at[axis] += Lerp(before[axis], -after[axis], pivot[axis]);
  }
  // While `origin` is zero this counts as the anchored position, to which `LayOut` adds the real
  // origin.
  if (!IsOutermostCanvas(*node)) node->SetLocalPosition(at);
  LayOut();
}

void Rect::LayOut() {
  if (IsOutermostCanvas(*node)) return;
  const Box frame = AnchorBox();
  const Vec2 newOrigin = frame.min + frame.Size() * pivot;
  // Must come before `origin` is overwritten, since `AnchoredPosition` subtracts the old one.
  if (newOrigin != origin) node->SetLocalPosition(AnchoredPosition() + newOrigin);
  origin = newOrigin;

  const Vec2 size = frame.Size() + sizeOffset;
  const Box box{-size * pivot, size * (1.0f - pivot)};
  if (std::exchange(node->box, box) != box) LayOutChildren(*node);
}

Box Rect::AnchorBox() const {
  // Without a parent the anchors span nothing, so the size offset is the whole size.
  const Box parent = node->Parent() ? node->Parent()->box : Box{Vec2(0), Vec2(0)};
  return {parent.min + parent.Size() * anchors.min, parent.min + parent.Size() * anchors.max};
}

}  // namespace engine

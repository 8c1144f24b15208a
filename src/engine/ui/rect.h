#pragma once

#include <optional>

#include "engine/binding/type.h"

namespace engine {

/// Lays out an object's `box` and local position within its parent's `box`. A change takes effect at once, all the way
/// down, and nothing runs in between. Moving the object by any other means moves its anchored position.
///
///     Rect: fill
///     Rect: {anchor: top, at: [0, -100], size: [600, 144]}
///     Rect: {anchor: fill_bottom, height: 330, margin: [20, 0]}
///
/// `anchor`  center, top, bottom, left, right, top_left, top_right, bottom_left, bottom_right; stretching: fill,
///           fill_x, fill_y, and along one edge fill_top, fill_bottom, fill_left, fill_right; or `[x, y]`,
///           `[x0, y0, x1, y1]`
/// `pivot`   a name or `[x, y]`; by default the middle, and for fill_top and the like that edge
/// `at`      from the anchor to the pivot, y up; by default the object's own `at`
/// `size`    or `width` and `height`; by default that of the drawing's mark, or of the `Image`
/// `margin`  on the axes that stretch: one number, `[x, y]` or `[left, top, right, bottom]`
/// `free`    true keeps it out of the parent's `Row`, `Column` or `Grid`
class Rect : public Component {
 public:
  static void Describe(Type<Rect>& type);

  /// To be called by whatever else changes an object's `box`.
  static void LayOutChildren(const Node& parent);

  Vec2 AnchoredPosition() const { return Vec2(node->LocalPosition()) - origin; }
  void SetAnchoredPosition(Vec2 position);
  void SetAnchoredX(float x) { SetAnchoredPosition({x, AnchoredPosition().y}); }
  void SetAnchoredY(float y) { SetAnchoredPosition({AnchoredPosition().x, y}); }

  Vec2 Size() const { return node->box.Size(); }
  float Width() const { return Size().x; }
  float Height() const { return Size().y; }
  /// These keep the anchors, so a stretching axis goes on following its parent from the new size.
  void SetSize(Vec2 size);
  void SetWidth(float width) { SetSize({width, Height()}); }
  void SetHeight(float height) { SetSize({Width(), height}); }

  /// The size beyond the span of the anchors.
  Vec2 SizeOffset() const { return sizeOffset; }
  void SetSizeOffset(Vec2 offset);

  /// Shares of the parent's box from its bottom left corner. Setting keeps the anchored position and the size offset.
  Box Anchors() const { return anchors; }
  void SetAnchors(Box value);
  /// A share of its own box.
  Vec2 Pivot() const { return pivot; }
  void SetPivot(Vec2 value);

  bool free = false;

 private:
  /// What the scene file says, until the whole instance is there to make sense of it.
  struct Written {
    std::optional<Vec2> at, pivot;
    std::optional<float> width, height;
    Vec4 margin{0};
  };

  void OnCreated() override;
  void OnParentChanged() override;

  void Settle();
  void LayOut();
  Box AnchorBox() const;

  Box anchors{Vec2(0.5f), Vec2(0.5f)};
  Vec2 pivot{0.5f};
  Vec2 sizeOffset{0};
  /// The local position at which the anchored position is zero.
  Vec2 origin{0};
  std::optional<Written> written = Written{};
};

/// Left, top, right, bottom from one number, `[x, y]` or all four.
Vec4 ReadEdges(const Data& data);
/// A share of a box from `top_left` and the like, or `[x, y]`.
Vec2 ReadSpot(const Data& data);

}  // namespace engine

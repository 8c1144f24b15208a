#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/draw/texture.h"

namespace engine {

class Data;
class Loader;

/// One rectangle of an atlas. Lengths are the drawing's px, y up.
struct Picture {
  std::string name;
  const Texture* texture = nullptr;
  /// Where `box.min` and `box.max` lie in the texture, from 0 to 1; v runs down its rows.
  Box uv;
  /// What it paints, around its pivot.
  Box box;
  /// The borders that do not stretch: left, top, right, bottom.
  Vec4 slice{0};
  /// A convex outline of at most eight points around its pivot, anticlockwise.
  std::vector<Vec2> outline;
  /// Whether it has no pixel that lets anything through.
  bool opaque = false;
};

/// A picture, which keeps its drawing loaded. Null shows nothing. As a field: `sheet#id`, `id` or `none`.
using Sprite = std::shared_ptr<const Picture>;
void Read(Loader& loader, const Data& data, Sprite& value);

/// A baked SVG. Get one with `Content::Shared<Drawing>(path)`; making it reads the description but no pixels.
class Drawing : public std::enable_shared_from_this<Drawing> {
 public:
  /// A group or mark with an id, or a run of neighbours without one, which is named "paint_N".
  struct Part {
    std::string name;
    int parent = -1;
    /// Its pivot, in px from the middle of the drawing, y up.
    Vec2 position;
    /// Around its pivot; for a group that paints nothing itself, the box of its children.
    Box box;
    std::optional<Box> hitBox;
    std::optional<Picture> picture;
    bool active = true;
  };

  explicit Drawing(const std::string& path);

  const Part* Find(std::string_view name) const;
  /// Null when there is no such part or it paints nothing.
  Sprite GetSprite(std::string_view name) const;

  /// The viewBox, in its own px (y down): subtract its centre and flip y to get a `Part::position`.
  Box viewBox;
  /// In the order of the file: back to front, parents first.
  std::vector<Part> parts;
  std::vector<std::unique_ptr<Texture>> pages;
};

}  // namespace engine

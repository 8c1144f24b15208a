/*
 * Draws a sprite, or a plain colour without one, into the box that LocalBounds settles. Draw sends
 * a radial fill to DrawSector; other fills cut down a `shown` box, against which DrawPatch clips
 * one patch or nine. Texture coordinates come from the uncut box, so a fill uncovers the picture
 * instead of squeezing it.
 */
#include "engine/ui/image.h"

#include <numbers>

#include "engine/ui/rect.h"

namespace engine {
namespace {

// Maps linearly: halfway across the box is halfway across `uv`. The box must not be empty, as its
// size divides.
Vec2 UvAt(const Box& box, const Box& uv, Vec2 point) { return uv.min + uv.Size() * (point - box.min) / box.Size(); }

/// The corners of the middle slice. Borders that do not fit shrink together.
Box Inset(const Box& box, Vec4 borders) {
  // Borders run left, top, right, bottom and y goes up, so the low corner takes x and w.
  const Vec2 before{borders.x, borders.w}, after{borders.z, borders.y};
  // Two borders of 20 in a width of 30 shrink by 0.75 to 15 each. The tiny floor avoids dividing
  // by zero without borders.
  const Vec2 squeeze = glm::min(Vec2(1), box.Size() / glm::max(before + after, Vec2(1e-6f)));
  return {box.min + before * squeeze, box.max - after * squeeze};
}

}  // namespace

void Image::Describe(Type<Image>& type) {
  type.Base<Renderer>().Needs<Rect>().Field("sprite", &Image::sprite).Shorthand("sprite");
  type.Field("keepAspect", &Image::keepAspect).Field("takesPointer", &Image::takesPointer);
  type.Field("fill", &Image::fill).Field("fillAmount", &Image::fillAmount).Field("fillReversed", &Image::fillReversed);
}
REGISTER_COMPONENT(Image);

Vec2 Image::NativeSize() const { return sprite ? sprite->box.Size() * node->artScale : Vec2(0); }

void Image::SetNativeSize() { node->Get<Rect>()->SetSize(NativeSize()); }

Box Image::LocalBounds() const {
  if (!keepAspect || !sprite) return node->box;
  const Vec2 room = node->box.Size() / sprite->box.Size();
  // A 100 by 50 sprite in a 200 by 200 box scales by 2, the smaller ratio, to 200 by 100.
  return Box::Around(node->box.Centre(), sprite->box.Size() * std::min(room.x, room.y));
}

void Image::Draw(Painter& painter) {
  const Box box = LocalBounds();
  if (box.IsEmpty()) return;
  const Box uv = sprite ? sprite->uv : Box{Vec2(0), Vec2(1)};
  if (fill == FillMethod::Radial) return DrawSector(painter, box, uv);

  Box shown = box;
  if (fill != FillMethod::None) {
    const int axis = fill == FillMethod::Horizontal ? 0 : 1;
    // A width of 200 filled to 0.25 loses 150 from its far side, or from its near side when
    // reversed.
    const float cut = box.Size()[axis] * (1 - std::clamp(fillAmount, 0.0f, 1.0f));
    fillReversed ? shown.min[axis] += cut : shown.max[axis] -= cut;
  }
  if (!sprite || keepAspect || sprite->slice == Vec4(0)) return DrawPatch(painter, box, uv, shown);

  // The borders scale with the art in the box, but stay in the sprite's own units in the source.
  const Box middle = Inset(box, sprite->slice * node->artScale), source = Inset(sprite->box, sprite->slice);
  const Vec2 at[] = {box.min, middle.min, middle.max, box.max};
  const Vec2 uvs[] = {uv.min, UvAt(sprite->box, uv, source.min), UvAt(sprite->box, uv, source.max), uv.max};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      // The whole cell goes along with `shown`, so a fill may end inside a slice without shifting
      // its picture.
      DrawPatch(painter, {{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}},
                {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}}, shown);
    }
  }
}

void Image::DrawPatch(Painter& painter, const Box& box, const Box& uv, const Box& shown) const {
  const Box part{glm::max(box.min, shown.min), glm::min(box.max, shown.max)};
  if (part.IsEmpty()) return;
  const Box partUv{UvAt(box, uv, part.min), UvAt(box, uv, part.max)};
  painter.Rectangle(sprite ? sprite->texture : nullptr, part, partUv, shade);
}

// A fan of eighths, so that every triangle ends on one side of the box.
void Image::DrawSector(Painter& painter, const Box& box, const Box& uv) const {
  const auto corner = [&](Vec2 point) { return Painter::Corner{point, UvAt(box, uv, point), shade}; };
  const auto rim = [&](float eighths) {
    // Angle 0 points up, since sine goes to x; the negative divisor turns the fan the other way.
    const float angle = eighths * std::numbers::pi_v<float> / (fillReversed ? -4 : 4);
    const Vec2 ray{std::sin(angle), std::cos(angle)};
    // Dividing by the longer component pushes the ray from the circle out to the square: one
    // eighth lands exactly on a corner.
    return corner(box.Centre() + ray / std::max(std::abs(ray.x), std::abs(ray.y)) * box.Size() * 0.5f);
  };
  const Painter::Corner hub = corner(box.Centre());
  // An amount of 0.3 gives 2.4 eighths: two whole triangles and one of 0.4.
  const float end = std::min(fillAmount, 1.0f) * 8;
  for (float from = 0; from < end; ++from) {
    // The hub stands twice, which folds the quad into a triangle.
    painter.Quad(sprite ? sprite->texture : nullptr, {hub, rim(from), rim(std::min(from + 1, end)), hub});
  }
}

}  // namespace engine

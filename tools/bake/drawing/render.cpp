/*
 * Renders pieces of a drawing through librsvg, each in a small document of its own. A coat is
 * first measured with its filters off, then painted in a window with some margin, which grows
 * until the paint no longer runs into its edge. What comes out is trimmed, and Render lays the
 * trimmed coats over each other. Boxes are in the drawing's px throughout, and are divided by
 * `pxPerPixel` only to address bitmaps.
 */
#include "bake/drawing/render.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <memory>

#include "bake/drawing/wobble.h"

namespace bake {
namespace {

/// Room for the usual wobble round a measured picture, in px. Blurs and shadows may need several tries with more.
constexpr float kWobbleMargin = 8;
// Chosen when the markup mentions a filter anywhere.
constexpr float kFilterMargin = 64;

constexpr std::string_view kForPainting = ".bake-strut{fill:none;stroke:none}";
// The ink's own filter is off here, because Paint applies Wobble to the finished bitmap instead.
constexpr std::string_view kForInking = ".bake-strut{fill:none;stroke:none}.ink{filter:none}";
// Measuring would run the filters, and leave them out of the answer all the same.
constexpr std::string_view kForMeasuring = "*{filter:none!important}.bake-strut{display:none}";

using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

// The error is taken by reference because callers pass it next to the call that sets it. Arguments
// may be evaluated in any order, so a copy could be made while it is still null.
void Check(bool succeeded, GError* const& error) {
  if (!succeeded) throw std::runtime_error(error ? error->message : "cannot be rendered");
}

/// A document that shows `window` of the drawing and holds only `markup`. The renderer's filters cost as much as the
/// outer view is large, so the drawing's own view, which percentages refer to, is nested in it.
Handle Open(const Svg& svg, const std::string& markup, const Box& window, std::string_view style) {
  // The root's attributes move to a group, so that what the shapes inherit from it, such as a
  // fill, still reaches them.
  Element root{.tag = "g", .attributes = svg.root.attributes};
  const Vec2 at = svg.viewBox.min, size = svg.viewBox.Size();
  // The inner view has the same place, size and viewBox, so it leaves coordinates as they are. Its
  // visible overflow lets shapes outside the drawing's view still be painted.
  const std::string document = fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{0} {1} {2} {3}"><defs>{4}</defs><style>{5}</style>)"
      R"(<svg x="{6}" y="{7}" width="{8}" height="{9}" viewBox="{6} {7} {8} {9}" overflow="visible">{10}{11}</g></svg></svg>)",
      window.min.x, window.min.y, window.Size().x, window.Size().y, svg.definitions, style, at.x, at.y, size.x, size.y,
      root.OpeningTag(), markup);
  g_autoptr(GError) error = nullptr;
  Handle handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error),
                g_object_unref);
  Check(handle != nullptr, error);
  return handle;
}

struct Extents {
  Box ink, shapes;
};

Extents Measure(const Svg& svg, const std::string& markup) {
  const Handle handle = Open(svg, markup, svg.viewBox, kForMeasuring);
  const RsvgRectangle view{0, 0, svg.viewBox.Size().x, svg.viewBox.Size().y};
  RsvgRectangle ink{}, shapes{};
  g_autoptr(GError) error = nullptr;
  Check(rsvg_handle_get_geometry_for_layer(handle.get(), nullptr, &view, &ink, &shapes, &error), error);
  const auto toBox = [&](const RsvgRectangle& r) {
    // The renderer measures from the view's corner. In a viewBox that starts at -50, an x of 10
    // means -40.
    const Vec2 min = svg.viewBox.min + Vec2(r.x, r.y);
    return Box{min, min + Vec2(r.width, r.height)};
  };
  return {toBox(ink), toBox(shapes)};
}

Bitmap Paint(const Svg& svg, const Coat& coat, const Box& window, int pxPerPixel) {
  const Handle handle = Open(svg, coat.markup, window, coat.inked ? kForInking : kForPainting);
  Bitmap bitmap(Pixel(window.Size()) / pxPerPixel);
  // Cairo draws straight into the bitmap's memory, whose pixels have the same premultiplied
  // layout. The bitmap must therefore outlive the surface and not be resized meanwhile.
  const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32,
                                          bitmap.size.x, bitmap.size.y, bitmap.size.x * sizeof(uint32_t)),
      cairo_surface_destroy);
  const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> pen(cairo_create(surface.get()), cairo_destroy);
  // Fitting the document to the bitmap does the scaling: at 4 px per pixel, a window of 400 px
  // fills 100 pixels.
  const RsvgRectangle view{0, 0, double(bitmap.size.x), double(bitmap.size.y)};
  g_autoptr(GError) error = nullptr;
  Check(rsvg_handle_render_document(handle.get(), pen.get(), &view, &error), error);
  cairo_surface_flush(surface.get());
  return coat.inked ? Wobble(bitmap, window.min) : bitmap;
}

std::optional<Rendering> RenderCoat(const Svg& svg, const Coat& coat, const Box& limit, int pxPerPixel) {
  const std::string& markup = coat.markup;
  const Box ink = Measure(svg, markup).ink;
  if (ink.IsEmpty()) return std::nullopt;
  const float step = pxPerPixel;
  // Rounds outwards to whole baked pixels, so that coats line up and offsets divide evenly. With a
  // step of 4, -5 to 9 becomes -8 to 12. The wobble's margin of 8 keeps to this grid for steps of
  // 1 and 4.
  const auto onGrid = [step](const Box& box) {
    return Box{glm::floor(box.min / step) * step, glm::ceil(box.max / step) * step};
  };
  // Tries margins of 8, 32, 128 and so on, or 64, 256, 1024 with a filter. This ends at the latest
  // when the window has reached the limit on every side.
  for (float margin = markup.find("filter") == std::string::npos ? kWobbleMargin : kFilterMargin;; margin *= 4) {
    const Box window = onGrid({glm::max(ink.min - margin, limit.min), glm::min(ink.max + margin, limit.max)});
    if (window.IsEmpty()) return std::nullopt;
    // The wobble fetches pixels from beyond the window, and would fray what the limit cuts through.
    const Box outer{window.min - kWobbleMargin, window.max + kWobbleMargin};
    const Bitmap bitmap =
        Paint(svg, coat, outer, pxPerPixel).Crop({(window.min - outer.min) / step, (window.max - outer.min) / step});
    const Box painted = bitmap.PaintedBox();
    if (painted.IsEmpty()) return std::nullopt;

    const Box box{window.min + painted.min * step, window.min + painted.max * step};
    // Paint that touches the window's edge may go on beyond it, which calls for a wider try,
    // unless the limit itself set that edge.
    const auto cutShort = [&](int axis) {
      return (box.min[axis] == window.min[axis] && window.min[axis] > limit.min[axis]) ||
             (box.max[axis] == window.max[axis] && window.max[axis] < limit.max[axis]);
    };
    if (!cutShort(0) && !cutShort(1)) return Rendering{bitmap.Crop(painted), box};
  }
}

}  // namespace

std::optional<Rendering> Render(const Svg& svg, std::span<const Coat> coats, const Box& limit, int pxPerPixel) {
  std::vector<Rendering> painted;
  for (const Coat& coat : coats) {
    if (auto rendering = RenderCoat(svg, coat, limit, pxPerPixel)) painted.push_back(std::move(*rendering));
  }
  if (painted.empty()) return std::nullopt;
  Box box = painted.front().box;
  for (const Rendering& one : painted) box = {glm::min(box.min, one.box.min), glm::max(box.max, one.box.max)};
  Rendering whole{Bitmap(Pixel(box.Size()) / pxPerPixel), box};
  // At 4 px per pixel, a coat that starts 12 px right of the whole box is laid 3 pixels in.
  for (const Rendering& one : painted) whole.bitmap.Cover(one.bitmap, Pixel(one.box.min - box.min) / pxPerPixel);
  return whole;
}

Box MeasureMark(const Svg& svg, const std::string& markup) { return Measure(svg, markup).shapes; }

}  // namespace bake

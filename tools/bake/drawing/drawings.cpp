/*
 * Turns each SVG drawing into atlas pages and a text that describes its parts. PlanDrawings loads
 * a drawing and adds a job for it; the job cuts the drawing up, renders and measures every cut,
 * settles boxes and pivots, packs the pictures and then writes the text. Cuts and parts share
 * their indices throughout. The tiles point at bitmaps inside the parts, so the list of parts must
 * not grow or move once they are made.
 */
#include "bake/drawing/drawings.h"

#include <fmt/format.h>

#include <algorithm>

#include "bake/drawing/atlas.h"
#include "bake/drawing/cuts.h"
#include "bake/drawing/render.h"

namespace bake {
namespace {

// Written into every recipe. Raise it when the same SVG should give other output, since the recipe
// would otherwise read as before.
constexpr int kVersion = 4;
// A soft cut 400 px wide is baked 100 pixels wide; its box stays in px, so it is drawn at full
// size.
constexpr int kSoftPxPerPixel = 4;
/// A page of more pixels is also baked at half the size, which is all that a small window needs.
constexpr size_t kLargePage = 1 << 20;

/// A cut, rendered and measured in the drawing's own px.
struct Part {
  std::optional<Rendering> rendering;
  std::optional<Box> box, hit;
  Vec2 pivot{0};
  std::vector<float> slice;
  /// Its place among the tiles, and among the parts that are kept.
  int tile = -1, number = -1;
};

// A run has no id to be known by, so its first element's tag stands in.
[[noreturn]] void Fail(const Cut& cut, std::string_view problem) {
  cut.element->Fail(fmt::format("\"{}\" {}", cut.isRun ? cut.element->tag : (*cut.element)["id"], problem));
}

Part Develop(const Svg& svg, const Cut& cut) {
  Part part;
  if (!cut.hit.empty()) part.hit = MeasureMark(svg, cut.hit);
  if (!cut.mark.empty()) part.box = MeasureMark(svg, cut.mark);
  if (!cut.paint.empty()) {
    // What has a name may move into view, so it is kept whole.
    const float reach = cut.isRun ? 0 : kLargestPage;
    // A run is clipped to the view box, give or take the rounding to whole pixels, while a named
    // cut may reach a whole page's length beyond it on each side.
    const Box limit{svg.viewBox.min - reach, svg.viewBox.max + reach};
    part.rendering = Render(svg, cut.paint, limit, cut.soft ? kSoftPxPerPixel : 1);
  }
  if (part.rendering) {
    part.box = part.rendering->box;
    const Pixel size = part.rendering->bitmap.size;
    if (std::max(size.x, size.y) > kLargestPicture) Fail(cut, fmt::format("is over {} px long", kLargestPicture));
  }
  if (!cut.isRun) part.slice = cut.element->Numbers("data-slice", 4);
  return part;
}

/// Gives each part its box and pivot. One that paints nothing itself takes in its children.
void Settle(const std::vector<Cut>& cuts, std::vector<Part>& parts) {
  // Parents come before their children in the list, so going backwards means that a part's box is
  // final by the time it widens its parent's.
  for (int i = cuts.size() - 1; i >= 0; --i) {
    const Cut& cut = cuts[i];
    Part& part = parts[i];
    const auto pivot = cut.isRun ? std::vector<float>() : cut.element->Numbers("data-pivot", 2);
    // The order of preference is the part's own picture or mark, then what its children have
    // added, then its hit area, and last a bare pivot.
    if (!part.box) part.box = part.hit;
    // An empty group with a pivot is a joint.
    const bool isEmpty = std::ranges::none_of(cut.element->children, IsDrawn);
    if (!part.box && isEmpty && !pivot.empty()) part.box = Box::Around({pivot[0], pivot[1]}, Vec2(0));
    // A run that painted nothing keeps no box, and is left out of the description. A named cut
    // fails instead.
    if (!part.box && cut.isRun) continue;
    if (!part.box) Fail(cut, "paints nothing; a filter needs shapes with both width and height");
    part.pivot = pivot.empty() ? part.box->Centre() : Vec2(pivot[0], pivot[1]);

    // A parent with a picture keeps that picture's box, however far its children reach.
    if (cut.parent < 0 || parts[cut.parent].rendering) continue;
    std::optional<Box>& whole = parts[cut.parent].box;
    whole = whole ? Box{glm::min(whole->min, part.box->min), glm::max(whole->max, part.box->max)} : part.box;
  }
}

/// A place in the drawing as seen from `origin`, y up.
std::string Words(Vec2 point, Vec2 origin) { return fmt::format("{:g} {:g}", point.x - origin.x, origin.y - point.y); }

// Flipping y swaps top and bottom, so the corners are picked to keep the smaller values first. A
// box from (10, 20) to (30, 50) seen from (20, 35) becomes "-10 -15 10 15".
std::string Words(const Box& box, Vec2 origin) {
  return Words(Vec2(box.min.x, box.max.y), origin) + " " + Words(Vec2(box.max.x, box.min.y), origin);
}

std::string DescribePicture(const Part& part, const Tile& tile, Vec2 pageSize) {
  const auto& [bitmap, box] = *part.rendering;
  // Fractions of the page, with y still counted from its top. They are written bottom left corner
  // first, to match the order of the boxes.
  const Vec2 from = Vec2(tile.position) / pageSize, to = Vec2(tile.position + bitmap.size) / pageSize;
  const std::vector<Vec2> outline = bitmap.Outline();
  std::string text =
      fmt::format("picture {} {} {} {} {} {} {}", tile.page, from.x, to.y, to.x, from.y,
                  fmt::join(part.slice.empty() ? std::vector<float>(4) : part.slice, " "), outline.size());
  // Outline points are in bitmap pixels, so they are scaled to px first: by 4 for a soft part, by
  // 1 otherwise.
  for (const Vec2& point : outline) text += " " + Words(box.min + point * box.Size() / Vec2(bitmap.size), part.pivot);
  return text + (bitmap.IsOpaque() ? " 1\n" : " 0\n");
}

std::vector<Output> BakeDrawing(const Svg& svg, const std::string& stem) {
  const std::vector<Cut> cuts = CutUp(svg);
  std::vector<Part> parts;
  for (const Cut& cut : cuts) parts.push_back(Develop(svg, cut));
  Settle(cuts, parts);

  std::vector<Tile> tiles;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (!parts[i].rendering) continue;
    parts[i].tile = tiles.size();
    tiles.push_back({&parts[i].rendering->bitmap, cuts[i].soft || !parts[i].slice.empty()});
  }
  const std::vector<Bitmap> pages = PackAtlas(tiles);

  std::vector<Output> outputs;
  const Box& view = svg.viewBox;
  std::string text = fmt::format("view {} {} {} {}\n", view.min.x, view.min.y, view.max.x, view.max.y);
  for (size_t i = 0; i < pages.size(); ++i) {
    outputs.push_back({fmt::format("{}.{}.webp", stem, i), pages[i].EncodeWebp()});
    text += fmt::format("page {}\n", outputs.back().path);
    // A page of exactly 1024 by 1024 pixels is not yet large.
    if (pages[i].pixels.size() <= kLargePage) continue;
    outputs.push_back({fmt::format("{}.{}.half.webp", stem, i), pages[i].Halved().EncodeWebp()});
  }
  int kept = 0, runs = 0;
  for (size_t i = 0; i < parts.size(); ++i) {
    const Cut& cut = cuts[i];
    Part& part = parts[i];
    if (!part.box) continue;
    // Numbers count only the parts that are written, so they can differ from the indices. A parent
    // comes earlier and is never a run, so its number is already set when a child refers to it.
    part.number = kept++;
    const std::string name = cut.isRun ? fmt::format("paint_{}", ++runs) : (*cut.element)["id"];
    if (name.find_first_of(" \t/#") != std::string::npos) Fail(cut, "is no name: it holds a space, / or #");
    text += fmt::format("part {} {} {:d} {} {}\n", name, cut.parent < 0 ? -1 : parts[cut.parent].number, cut.active,
                        Words(part.pivot, view.Centre()), Words(*part.box, part.pivot));
    if (part.hit) text += fmt::format("hit {}\n", Words(*part.hit, part.pivot));
    if (part.rendering) text += DescribePicture(part, tiles[part.tile], pages[tiles[part.tile].page].size);
  }
  outputs.push_back({stem + ".drawing", text});
  return outputs;
}

}  // namespace

void PlanDrawings(Plan& plan) {
  plan.ForEach(".svg", [&](const Source& source) {
    if (source.path == kHouseStyle) return;
    // Shared with the job, which may run after this function has returned.
    const auto svg = std::make_shared<const Svg>(LoadSvg(source, plan));
    const std::string stem = source.Folder() + source.Name();
    plan.Add({.origin = source.path,
              .recipe = fmt::format("drawing {}\n{}\n{}\n{}", kVersion, stem, svg->definitions, svg->root.Markup()),
              .make = [svg, stem] { return BakeDrawing(*svg, stem); },
              .names = {{"Drawing", source.Name(), stem + ".drawing"}}});
  });
}

}  // namespace bake

/*
 * Loads a baked drawing by reading its text word by word, in a single pass, into texture pages and
 * a list of parts, some with a picture. Each `hit` and `picture` belongs to the part read last,
 * and a picture names its page by index, so pages and parts must come before what refers to them.
 * A `Sprite` field is resolved by name against such a drawing and shares its ownership.
 */
#include "engine/draw/drawing.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "engine/base/error.h"
#include "engine/binding/loader.h"
#include "engine/content/content.h"

namespace engine {
namespace {

/// Steps through a baked description, whose form tools/bake/drawing/drawings.h gives.
class Description {
 public:
  // Only a reference to the path is kept, so the caller's string must outlive this object. Words
  // are views into `text` and must not outlive it either.
  explicit Description(const std::string& path) : path(path), text(Content::ReadFile(path)) {}

  /// Empty at the end.
  std::string_view Word(std::string_view ends = " \n") {
    // After the last word `at` is one past the end of the text, so this also covers the calls that
    // follow. An empty word makes `Number` fail and ends the constructor's loop.
    if (at >= text.size()) return {};
    const size_t start = at;
    at = std::min(text.find_first_of(ends, start), text.size()) + 1;
    return std::string_view(text).substr(start, at - 1 - start);
  }

  template <class T>
  T Number() {
    const std::string_view word = Word();
    T number{};
    Expect(std::from_chars(word.data(), word.data() + word.size(), number).ec == std::errc());
    return number;
  }

  // The braces matter: they evaluate the reads from left to right, which the parentheses of a call
  // would not promise.
  Vec2 Point() { return Vec2{Number<float>(), Number<float>()}; }
  Box Corners() { return Box{Point(), Point()}; }

  void Expect(bool condition) const {
    if (!condition) throw ContentError(path + ":1: this baked drawing is damaged");
  }

 private:
  const std::string& path;
  const std::string text;
  size_t at = 0;
};

// After `part`, the text "hand 0 1 10 20 -5 -5 5 5" gives the name "hand", parent 0, active,
// position (10, 20) and a box from (-5, -5) to (5, 5).
Drawing::Part ReadPart(Description& in) {
  Drawing::Part part{.name = std::string(in.Word()), .parent = in.Number<int>()};
  part.active = in.Number<int>();
  part.position = in.Point();
  part.box = in.Corners();
  return part;
}

// The name and box come from the part and are not in the text again. The texture pointer stays
// good while `pages` grows, because the vector holds owners, not the textures themselves.
Picture ReadPicture(Description& in, const Drawing::Part& part, const std::vector<std::unique_ptr<Texture>>& pages) {
  const auto page = in.Number<size_t>();
  in.Expect(page < pages.size());
  Picture picture{.name = part.name, .texture = pages[page].get(), .uv = in.Corners(), .box = part.box};
  picture.slice = Vec4{in.Point(), in.Point()};
  for (int left = in.Number<int>(); left > 0; --left) picture.outline.push_back(in.Point());
  picture.opaque = in.Number<int>() == 1;
  return picture;
}

}  // namespace

Drawing::Drawing(const std::string& path) {
  Description in(path);
  in.Expect(in.Word() == "view");
  viewBox = in.Corners();
  for (std::string_view word = in.Word(); !word.empty(); word = in.Word()) {
    if (word == "page") {
      // Takes the rest of the line, so a page's path may contain spaces.
      pages.push_back(std::make_unique<Texture>(std::string(in.Word("\n"))));
    } else if (word == "part") {
      parts.push_back(ReadPart(in));
      // A parent is written before its children; -1 is none.
      const int parent = parts.back().parent;
      // The new part's own index is `ssize(parts) - 1`, so the third part may name -1, 0 or 1 but
      // not itself.
      in.Expect(parent >= -1 && parent < std::ssize(parts) - 1);
    } else if (word == "hit" && !parts.empty()) {
      parts.back().hitBox = in.Corners();
    } else {
      in.Expect(word == "picture" && !parts.empty());
      parts.back().picture = ReadPicture(in, parts.back(), pages);
    }
  }
}

const Drawing::Part* Drawing::Find(std::string_view name) const {
  const auto found = std::ranges::find(parts, name, &Part::name);
  return found == parts.end() ? nullptr : &*found;
}

Sprite Drawing::GetSprite(std::string_view name) const {
  const Part* part = Find(name);
  // The pointer aims at the picture inside `parts` but counts as an owner of the whole drawing. So
  // the drawing must itself be held by a shared pointer, and `parts` must not be altered once
  // sprites are out.
  return part && part->picture ? Sprite(shared_from_this(), &*part->picture) : nullptr;
}

void Read(Loader& loader, const Data& data, Sprite& value) {
  const std::string& name = data.Text();
  if (name == "none") return value.reset();
  const size_t mark = name.find('#');
  std::shared_ptr<const Drawing> drawing = loader.art;
  if (mark != std::string::npos) {
    const Data sheet = Data::Scalar(name.substr(0, mark), data);
    drawing = Content::Shared<Drawing>(Content::Named(ContentKind::Drawing, sheet).path);
  }
  if (!drawing) data.Fail(fmt::format("there is no art here to hold \"{0}\"; write sheet#{0}", name));
  // Without a `#`, `mark` is `npos` and adding 1 wraps to 0, so the whole name is looked up in the
  // loader's own art.
  value = drawing->GetSprite(std::string_view(name).substr(mark + 1));
  if (!value) data.Fail(fmt::format("unknown picture \"{}\"", name));
}

}  // namespace engine

/*
 * Parses a drawing, checks it, and gathers the definitions that its shapes lean on into one string
 * of markup. The house style goes in first, then the drawing with whatever it includes, directly
 * or through other files. Ids are claimed along the way in two tables, one for definitions and one
 * for drawn elements. Links are checked only after that, so an element may refer to one that comes
 * later.
 */
#include "bake/drawing/svg.h"

#include <fmt/format.h>

#include <algorithm>
#include <deque>
#include <set>

namespace bake {
namespace {

void Walk(const Element& element, const std::function<void(const Element&)>& visit) {
  visit(element);
  for (const Element& child : element.children) Walk(child, visit);
}

void RejectUnsupported(const Element& element) {
  if (element.tag == "feDropShadow") element.Fail("feDropShadow draws nothing; use the CSS filter drop-shadow()");
  if (element.tag == "textPath") element.Fail("textPath draws nothing");
  // The text of a style element is searched too. For other tags the opening tag is enough, since
  // Walk brings each child here on its own.
  std::string styles = element.tag == "style" ? element.Markup() : element.OpeningTag();
  if (styles.find("var(") != std::string::npos) element.Fail("var() is not supported");
}

/// What an element's attributes point at, as written: "#glow".
std::vector<std::string> Links(const Element& element) {
  std::vector<std::string> links;
  for (const auto& [name, value] : element.attributes) {
    if (name == "href" && element.tag != "include") links.push_back(value);
    // One value may hold several links. For "url('#glow')" the search skips the four characters of
    // "url(", cuts at the bracket, and drops the quotes, which leaves "#glow".
    for (size_t at = value.find("url("); at != std::string::npos; at = value.find("url(", at)) {
      at += 4;
      links.push_back(value.substr(at, value.find(')', at) - at));
      std::erase_if(links.back(), [](char c) { return c == '\'' || c == '"' || c == ' '; });
    }
  }
  return links;
}

/// The files of one drawing, and the ids that they define.
class Gatherer {
 public:
  explicit Gatherer(const Plan& plan) : plan(plan) {}

  /// All of a shared file counts as definitions.
  void Include(const Source& source) {
    // Noted before parsing, so a file included twice counts once and files that include each other
    // do not recurse forever.
    if (!included.insert(source.path).second) return;
    const Element& root = files.emplace_back(ParseXml(source.Text(), source.path));
    // Comes before the file's own children, so that what it includes stands ahead of them in the
    // definitions.
    FollowIncludes(root);
    for (const Element& child : root.children) Define(child);
  }

  void TakeDrawing(const Element& root) {
    included.insert(root.file);
    FollowIncludes(root);
    TakeBody(root);
    for (const Element& file : files) CheckLinks(file);
    CheckLinks(root);
  }

  std::string definitions;

 private:
  using Ids = std::map<std::string, const Element*>;

  void FollowIncludes(const Element& root) {
    Walk(root, [&](const Element& element) {
      RejectUnsupported(element);
      if (element.tag != "include") return;
      const Source* source = plan.Find(element["href"]);
      if (!source) element.Fail(fmt::format("there is no \"{}\" to include; paths start at content/", element["href"]));
      Include(*source);
    });
  }

  void Define(const Element& element) {
    // Nested ids are claimed one by one, but the markup is added once, from the outermost element.
    Walk(element, [&](const Element& inner) { Claim(defined, inner); });
    definitions += element.Markup();
  }

  // Goes down through drawn elements, so a gradient inside a group still ends up among the
  // definitions.
  void TakeBody(const Element& group) {
    for (const Element& child : group.children) {
      if (IsDrawn(child)) {
        Claim(drawn, child);
        TakeBody(child);
      } else if (!child.tag.empty()) {
        Define(child);
      }
    }
  }

  /// An object may share its name with another file's definition, which links then go on meaning.
  void Claim(Ids& ids, const Element& element) {
    const std::string& id = element["id"];
    if (id.empty()) return;
    for (const Ids* taken : {&defined, &drawn}) {
      const auto other = taken->find(id);
      // Within one table an id must be unique across files. Between the tables it clashes only
      // within one file: a drawn "glow" may stand beside the "glow" of an included file, but not
      // beside one defined in the same drawing.
      if (other == taken->end() || (taken != &ids && other->second->file != element.file)) continue;
      element.Fail(fmt::format("the id \"{}\" is already used at {}:{}", id, other->second->file, other->second->line));
    }
    ids[id] = &element;
  }

  void CheckLinks(const Element& root) {
    Walk(root, [&](const Element& element) {
      for (const std::string& link : Links(element)) {
        if (!link.starts_with('#')) element.Fail(fmt::format("\"{}\" is outside the drawing; use xi:include", link));
        const std::string id = link.substr(1);
        // Definitions are looked up first, so they win over a drawn object of the same name.
        // Entering a borrowed object there as well keeps a second link from copying it again.
        if (defined.contains(id)) continue;
        if (!drawn.contains(id)) element.Fail(fmt::format("nothing has the id \"{}\"", id));
        // Each picture is rendered without the others, so it needs a copy of what it borrows from them.
        defined[id] = drawn[id];
        definitions += drawn[id]->Markup();
      }
    });
  }

  const Plan& plan;
  std::set<std::string> included;
  // A deque, because the id tables and the callers up the recursion hold references into these
  // trees, and adding at its end does not move them.
  std::deque<Element> files;
  Ids defined, drawn;
};

}  // namespace

bool IsDrawn(const Element& element) {
  static const std::set<std::string_view> kDrawn = {"a",   "circle",  "ellipse",  "g",    "image", "line", "path",
                                                    "svg", "polygon", "polyline", "rect", "text",  "use"};
  return kDrawn.contains(element.tag);
}

Svg LoadSvg(const Source& source, const Plan& plan) {
  Svg svg{.root = ParseXml(source.Text(), source.path)};
  Gatherer gatherer(plan);
  if (const Source* style = plan.Find(kHouseStyle)) gatherer.Include(*style);
  gatherer.TakeDrawing(svg.root);
  svg.definitions = std::move(gatherer.definitions);

  const std::vector<float> view = svg.root.Numbers("viewBox", 4);
  // The box is kept as two corners: "10 20 100 50" becomes (10, 20) to (110, 70).
  if (!view.empty()) svg.viewBox = {{view[0], view[1]}, {view[0] + view[2], view[1] + view[3]}};
  // A file that merely defines things may do without a viewBox.
  if (svg.viewBox.IsEmpty() && std::ranges::any_of(svg.root.children, IsDrawn)) {
    svg.root.Fail("a drawing needs a viewBox with a width and a height");
  }
  return svg;
}

}  // namespace bake

#include "bake/drawing/cuts.h"

#include <algorithm>

namespace bake {
namespace {

// A filter works within a margin around its group's shapes, which shrinks when some of them are cut out. This keeps
// the rest from being clipped.
constexpr std::string_view kStrut = R"(<rect class="bake-strut" x="-9999" y="-9999" width="19998" height="19998"/>)";

bool IsObject(const Element& element) {
  return !element["id"].empty() && (element.tag == "g" || element.HasClass("mark"));
}

/// Whether a group has to be taken apart.
bool HoldsObjects(const Element& element) {
  return element.tag == "g" && std::ranges::any_of(element.children, [](const Element& child) {
           return IsObject(child) || child.HasClass("mark") || child.HasClass("off") || HoldsObjects(child);
         });
}

/// Whether a group has ink inside, and looks the same when that is painted apart from the rest.
bool HoldsInk(const Element& element) {
  if (element.tag != "g" || element.HasClass("ink")) return false;
  for (const char* joint : {"opacity", "mask", "filter", "style"}) {
    if (element.attributes.contains(joint)) return false;
  }
  for (const char* translucent : {"shade", "shine", "blush"}) {
    if (element.HasClass(translucent)) return false;
  }
  return std::ranges::any_of(element.children,
                             [](const Element& child) { return child.HasClass("ink") || HoldsInk(child); });
}

class Cutter {
 public:
  /// What the groups round an element hand down to it.
  struct Context {
    int owner = -1;
    bool active = true;
    bool soft = false;
    std::vector<const Element*> groups;
  };

  void VisitChildren(const Element& group, const Context& context) {
    for (const Element& child : group.children) {
      if (IsDrawn(child)) Visit(child, context);
    }
  }

  std::vector<Cut> Finish() {
    for (size_t i = 0; i < cuts.size(); ++i) EndCoat(i);
    return std::move(cuts);
  }

 private:
  using Groups = std::vector<const Element*>;

  void Visit(const Element& element, Context context) {
    context.active &= !element.HasClass("off");
    context.soft |= element.HasClass("soft");
    if (element.HasClass("mark")) return AddMark(element, context);
    if (IsObject(element)) {
      run = -1;
      context = {.owner = Add(element, context), .groups = context.groups};
    }
    if (!HoldsObjects(element) && !HoldsInk(element)) {
      return Paint(element, context);
    }
    context.groups.push_back(&element);
    VisitChildren(element, context);
  }

  int Add(const Element& element, const Context& context) {
    cuts.push_back({.element = &element, .parent = context.owner, .active = context.active, .soft = context.soft});
    open.emplace_back();
    return cuts.size() - 1;
  }

  void AddMark(const Element& element, const Context& context) {
    std::string markup;
    Groups groups;
    Enter(markup, groups, context.groups);
    markup += element.Markup();
    Enter(markup, groups, {});
    if (IsObject(element)) {
      cuts[Add(element, context)].mark = markup;
    } else if (element.HasClass("hit") && context.owner >= 0) {
      cuts[context.owner].hit += markup;
    } else {
      element.Fail("a mark needs an id, or the class \"hit\" and a group with an id around it");
    }
  }

  void Paint(const Element& element, const Context& context) {
    // Nothing could ever show what is off and has no name.
    if (!context.active) return;
    if (context.owner < 0 && (run < 0 || cuts[run].soft != context.soft)) {
      run = Add(element, context);
      cuts[run].isRun = true;
    }
    const int target = context.owner < 0 ? run : context.owner;
    const auto isInk = [](const Element* group) { return group->HasClass("ink"); };
    const bool inked = !cuts[target].soft && (isInk(&element) || std::ranges::any_of(context.groups, isInk));
    std::vector<Coat>& coats = cuts[target].paint;
    if (coats.empty() || coats.back().inked != inked) {
      EndCoat(target);
      coats.push_back({.inked = inked});
    }
    Enter(coats.back().markup, open[target], context.groups);
    coats.back().markup += element.Markup();
  }

  void EndCoat(int cut) {
    if (!cuts[cut].paint.empty()) Enter(cuts[cut].paint.back().markup, open[cut], {});
  }

  /// Writes the tags that lead from inside the groups `from` to inside the groups `to`.
  static void Enter(std::string& markup, Groups& from, const Groups& to) {
    const size_t shared = std::ranges::mismatch(from, to).in1 - from.begin();
    for (size_t i = shared; i < from.size(); ++i) markup += "</g>";
    for (size_t i = shared; i < to.size(); ++i) markup.append(to[i]->OpeningTag()).append(kStrut);
    from = to;
  }

  std::vector<Cut> cuts;
  /// For each cut, the groups open at the end of its paint.
  std::vector<Groups> open;
  /// The cut that the next shape outside all objects joins.
  int run = -1;
};

}  // namespace

std::vector<Cut> CutUp(const Svg& svg) {
  Cutter cutter;
  cutter.VisitChildren(svg.root, {});
  return cutter.Finish();
}

}  // namespace bake

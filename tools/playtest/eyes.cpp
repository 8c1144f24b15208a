/*
 * Answers what can be seen and touched in the scene as it stands. Paths are resolved by Matches,
 * on which Look builds, and TouchPoint probes the object's visible box with the game's own hit
 * test. Obstacle explains a failure, and Holds evaluates conditions through the same functions, so
 * nothing is cached between calls.
 */
#include "playtest/eyes.h"

#include "engine/save/prefs.h"
#include "engine/scene/name_search.h"
#include "engine/script.h"
#include "engine/text/label.h"
#include "playtest/script.h"

namespace playtest {

using namespace engine;

namespace {

void Gather(const std::vector<Ref<Node>>& among, std::string_view path, bool activeOnly,
            std::vector<Ref<Node>>& found) {
  std::string_view rest = path;
  const std::string_view name = NextName(rest);
  for (const Ref<Node>& node : among) {
    if (activeOnly && !node->IsActive()) continue;
    if (node->name == name && rest.empty()) found.push_back(node);
    if (node->Children().empty()) continue;
    // Once a name matches, the subtree is searched for the rest of the path, otherwise for all of
    // it. The names therefore need not be parent and child: other nodes may lie between them.
    Gather(node->Children(), node->name == name && !rest.empty() ? rest : path, activeOnly, found);
  }
}

int Depth(const Ref<Node>& node) { return node ? 1 + Depth(node->Parent()) : 0; }

std::vector<Ref<Node>> Matches(const std::string& path, bool activeOnly) {
  std::vector<Ref<Node>> found;
  Gather(World::Roots(), path, activeOnly, found);
  // Shallowest first; the stable sort keeps tree order among nodes of equal depth.
  std::ranges::stable_sort(found, {}, Depth);
  return found;
}

Vec2 ToScreen(const Node& node, Vec2 worldPoint) {
  // An art scale of 1 marks what the interface camera draws; the rest goes through the main
  // camera.
  const bool isInterface = node.artScale == 1;
  return ViewToScreen(Camera::ViewOf(isInterface ? Camera::Interface() : Camera::Main()), worldPoint);
}

Box ScreenBox(const Node& node) {
  Ref<Collider> collider = node.Get<Collider>();
  // A child's collider stands in when the node has neither a collider nor a box of its own.
  if (!collider && node.box.IsEmpty()) collider = node.GetInChildren<Collider>();
  const Box box = collider ? collider->Bounds() : Apply(node.WorldMatrix(), node.box);
  return {ToScreen(node, box.min), ToScreen(node, box.max)};
}

/// The part of that which is in the window.
Box VisibleBox(const Node& node) {
  // A box wholly outside ends up with its minimum past its maximum: from -50 to -10 becomes 0 to
  // -10. Callers test for this with IsEmpty.
  const Box box = ScreenBox(node);
  return {glm::max(box.min, Vec2(0)), glm::min(box.max, Screen::Size())};
}

bool HoldsAlone(const std::string& condition) {
  // A missing object makes the plain condition false, so its "not" form holds.
  if (condition.starts_with("not ")) return !HoldsAlone(condition.substr(4));
  if (condition.starts_with("touchable ")) return TouchPoint(Look(condition.substr(10))).has_value();
  if (condition.starts_with("inview ")) {
    const Ref<Node> node = Look(condition.substr(7));
    return node && node->IsActiveInHierarchy() && Box{{}, Screen::Size()}.Contains(ScreenMiddle(*node));
  }
  // The forms with three words come before the search for ":" or ".", as their words may contain
  // those. A value or text with a space in it does not match here.
  if (const auto words = Split(condition, " "); words.size() == 3 && words[0] == "saved") {
    return std::to_string(Prefs::GetInt(words[1])) == words[2] || Prefs::GetString(words[1]) == words[2];
  }
  if (const auto words = Split(condition, " "); words.size() == 3 && words[1] == "reads") {
    const Ref<Node> node = Look(words[0]);
    const Ref<Label> label = node ? node->GetInChildren<Label>() : nullptr;
    return label && label->Text() == words[2];
  }
  const size_t member = condition.find_first_of(":.");
  if (member == std::string::npos) return IsShown(condition);

  Loader loader{Look(condition.substr(0, member)).Get()};
  if (!loader.node) return false;
  Condition read;
  Read(loader, Data::Scalar("." + condition.substr(member), {}), read);
  return read.Holds();
}

}  // namespace

Ref<Node> Look(const std::string& path) {
  auto found = Matches(path, true);
  // The hit tests, up to 25 a node, are spent just where several active nodes share the path.
  if (found.size() > 1) {
    if (const auto touchable =
            std::ranges::find_if(found, [](const auto& node) { return TouchPoint(node).has_value(); });
        touchable != found.end()) {
      return *touchable;
    }
  }
  if (found.empty()) found = Matches(path, false);
  return found.empty() ? Ref<Node>() : found.front();
}

bool IsShown(const std::string& path) { return !Matches(path, true).empty(); }

std::optional<Vec2> TouchPoint(const Ref<Node>& node) {
  if (!node || !node->IsActiveInHierarchy()) return {};
  const Box box = VisibleBox(*node);
  if (box.IsEmpty()) return {};
  // A part of the object counts only when the object has no area of its own.
  const bool isGroup = !node->Get<Collider>();
  // Tries the middle first, then the rest of the middle column, then the other columns. For a box
  // from (100, 200) to (200, 300) that is (150, 250), then (150, 230).
  for (const float x : {0.5f, 0.3f, 0.7f, 0.1f, 0.9f}) {
    for (const float y : {0.5f, 0.3f, 0.7f, 0.1f, 0.9f}) {
      const Vec2 point = box.min + box.Size() * Vec2(x, y);
      const Ref<Node> hit = Input::HitTest(point);
      if (hit == node || (isGroup && hit && hit->IsInside(*node))) return point;
    }
  }
  return {};
}

std::string Obstacle(const std::string& path) {
  const Ref<Node> node = Look(path);
  if (!node) return fmt::format("there is no \"{}\"", path);
  // Walks up to name the ancestor that hides the object, which may itself be active.
  for (Ref<Node> link = node; link; link = link->Parent()) {
    if (!link->IsActive()) return fmt::format("\"{}\" is hidden: {} is not active", path, link->Path());
  }
  if (VisibleBox(*node).IsEmpty()) return fmt::format("{} is out of view", node->Path());
  const Ref<Collider> collider = node->Get<Collider>();
  const Ref<Node> cover = Input::HitTest(VisibleBox(*node).Centre());
  if (!cover || (collider && !collider->IsEnabled())) return fmt::format("{} takes no touch", node->Path());
  return fmt::format("{} is covered by {}", node->Path(), cover->Path());
}

// Not clipped to the window, so that "inview" can tell when the middle has left it.
Vec2 ScreenMiddle(const Node& node) { return ScreenBox(node).Centre(); }
Vec2 ScreenPivot(const Node& node) { return ToScreen(node, node.Position()); }
float PixelsPerUnit() { return Screen::Size().y / Camera::ViewOf({}).Size().y; }

// Splitting comes first, so "not A or B" means "(not A) or B".
bool Holds(const std::string& condition) { return std::ranges::any_of(Split(condition, " or "), HoldsAlone); }

}  // namespace playtest

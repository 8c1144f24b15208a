/*
 * Fits outermost canvases to the interface camera's view and answers what the components above an
 * object mean for it. The queries share one walk from the object up through its parents, which
 * skips disabled components.
 */
#include "engine/draw/canvas.h"

#include "engine/draw/camera.h"
#include "engine/ui/rect.h"

namespace engine {
namespace {

/// The nearest enabled `T` at or above the object for which `test` holds.
template <class T, class Test>
const T* FindAbove(const Node* node, Test test) {
  for (; node; node = node->Parent().Stored()) {
    const Ref<T> component = node->Get<T>();
    if (component && component->IsEnabled() && test(*component)) return &*component;
  }
  return nullptr;
}

const Canvas* NearestCanvas(const Node* node) {
  return FindAbove<Canvas>(node, [](const Canvas&) { return true; });
}

}  // namespace

void Canvas::Describe(Type<Canvas>& type) {
  type.Field("order", &Canvas::order).Shorthand("order").AfterLoad(&Canvas::Fit);
}
REGISTER_COMPONENT(Canvas);

Vec2 Canvas::Size() { return {kHeight * Screen::Aspect(), kHeight}; }

std::optional<int> Canvas::OrderOf(const Node& node) {
  const Canvas* canvas = NearestCanvas(&node);
  return canvas ? std::optional(canvas->order) : std::nullopt;
}

void Canvas::Fit() {
  const Node* parent = node->Parent().Stored();
  // The search starts at the parent, since from the object itself it could find this very canvas.
  if (NearestCanvas(parent)) return;

  const Box view = Camera::ViewOf(Camera::Interface());
  // Dividing by the parent's scale makes the canvas come out right in the world: for a view 26
  // units high under a parent of scale 2, the local scale is 26 / 2160 / 2, about 0.006.
  const Vec2 inherited = parent ? Vec2(parent->WorldScale()) : Vec2(1);
  if (inherited.x == 0 || inherited.y == 0) return;

  const Box box = Box::Around({0, 0}, Size());
  // Stores the new box in any case, but lays out the children only when it differs.
  if (std::exchange(node->box, box) != box) Rect::LayOutChildren(*node);
  // Setting either would have every matrix below worked out anew.
  const Vec2 scale = view.Size().y / kHeight / inherited;
  if (Vec2(node->LocalScale()) != scale) node->SetLocalScale(scale);
  // The tolerance absorbs rounding in the world position, which could otherwise set it again on
  // each call.
  if (glm::distance(Vec2(node->Position()), view.Centre()) > 1e-4f) node->SetPosition(view.Centre());
}

void OverInterface::Describe(Type<OverInterface>& type) {
  type.Field("order", &OverInterface::order).Shorthand("order");
}
REGISTER_COMPONENT(OverInterface);

void Clip::Describe(Type<Clip>&) {}
REGISTER_COMPONENT(Clip);

bool Clip::Hides(const Node& node, Vec2 worldPoint) {
  // The test picks clips that do not contain the point, so a single one on the way up is enough to
  // hide it.
  return FindAbove<Clip>(
      &node, [&](const Clip& clip) { return !Apply(clip.node->WorldMatrix(), clip.node->box).Contains(worldPoint); });
}

void Group::Describe(Type<Group>& type) {
  type.Field("alpha", &Group::alpha).Shorthand("alpha");
  type.Field("interactable", &Group::interactable).Field("blocksPointer", &Group::blocksPointer);
}
REGISTER_COMPONENT(Group);

bool Group::IsInteractable(const Node& node) {
  // Looks for a group that forbids it; without any group the answer is yes.
  return !FindAbove<Group>(&node, [](const Group& group) { return !group.interactable; });
}

bool Group::BlocksPointer(const Node& node) {
  return !FindAbove<Group>(&node, [](const Group& group) { return !group.blocksPointer; });
}

}  // namespace engine

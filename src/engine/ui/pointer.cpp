#include "engine/ui/pointer.h"

#include "engine/draw/camera.h"
#include "engine/draw/canvas.h"
#include "engine/scene/world.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

/// How far a tap may wander, in canvas units.
constexpr float kTapSlop = 22;
/// A pointer that has kept still for this many seconds is not flicked when it is let go.
constexpr double kRestTime = 0.08;

Vec2 ScreenToWorld(Vec2 point) { return ScreenToView(Camera::ViewOf(Camera::Interface()), point); }

template <class Handler>
bool Has(const Node& node) {
  return std::ranges::any_of(node.Components(), [](const auto& component) {
    return component->IsRunning() && dynamic_cast<const Handler*>(component.get());
  });
}

template <class Handler>
Ref<Node> NearestWith(Ref<Node> node) {
  while (node && !Has<Handler>(*node)) node = node->Parent();
  return node;
}

template <class Handler>
void Send(Ref<Node> node, void (Handler::*hook)(const PointerEvent&), const PointerEvent& event) {
  if (node) node->ForEachRunning<Handler>([&](Handler& handler) { (handler.*hook)(event); });
}

bool TakesPress(const Node& node, Vec2 worldPoint) {
  // The bounds come first: asking for components is slow, and few objects lie under any one point.
  const Box box = node.hitBox.value_or(node.box);
  if (box.IsEmpty() || !Apply(node.WorldMatrix(), box).Contains(worldPoint)) return false;

  const Ref<Image> image = node.Get<Image>();
  const bool isSolid = image && image->IsRunning() && image->takesPointer;
  if (!isSolid && !Has<PressHandler>(node) && !Has<DragHandler>(node)) return false;

  const Vec3 scale = node.WorldScale();
  return scale.x != 0 && scale.y != 0 && box.Contains(node.WorldToLocal(worldPoint)) &&
         !Clip::Hides(node, worldPoint) && Group::BlocksPointer(node);
}

/// Walks the tree as it is drawn, and keeps the last object of the highest canvas order that takes the press.
struct Search {
  void Visit(const Ref<Node>& node, std::optional<int> order) {
    if (!node->IsActiveInHierarchy()) return;
    for (const auto& component : node->Components()) {
      if (component->GetDrawRole() == DrawRole::Canvas && component->IsEnabled()) {
        order = static_cast<const Canvas&>(*component).order;
      }
    }
    if (order && (!found || *order >= foundOrder) && TakesPress(*node, worldPoint)) {
      found = node;
      foundOrder = *order;
    }
    for (const auto& child : node->Children()) Visit(child, order);
  }

  Vec2 worldPoint;
  Ref<Node> found{};
  int foundOrder = 0;
};

}  // namespace

Vec2 ScreenToLocal(const Node& node, Vec2 screenPoint) { return node.WorldToLocal(ScreenToWorld(screenPoint)); }

Ref<Node> InterfacePointer::HitTest(Vec2 point) const {
  Search search{ScreenToWorld(point)};
  for (const auto& root : World::Roots()) search.Visit(root, std::nullopt);
  return search.found;
}

void InterfacePointer::Press(Vec2 point) {
  event = {.position = point, .pressPosition = point};
  isDragging = false;
  Ref<Node> hit = HitTest(point);
  if (hit && !Group::IsInteractable(*hit)) hit = {};
  pressed = NearestWith<PressHandler>(hit);
  dragged = NearestWith<DragHandler>(hit);
  Send(pressed, &PressHandler::OnPress, event);
  Send(dragged, &DragHandler::OnTouch, event);
}

void InterfacePointer::Hold(Vec2 point) {
  if (point == event.position) return;
  movedAt = Time::RealNow();
  event.delta = point - (isDragging ? event.position : event.pressPosition);
  event.position = point;

  if (!isDragging && dragged && HasStrayed()) {
    isDragging = true;
    if (pressed != dragged) Send(std::exchange(pressed, {}), &PressHandler::OnRelease, event);
    Send(dragged, &DragHandler::OnBeginDrag, event);
  }
  if (isDragging) Send(dragged, &DragHandler::OnDrag, event);
}

void InterfacePointer::Release(Vec2 point) {
  Hold(point);
  if (Time::RealNow() - movedAt > kRestTime) event.delta = Vec2(0);

  // The release comes first, so that a button that gave way is back under a finger on its very edge.
  Send(pressed, &PressHandler::OnRelease, event);
  const bool isClick =
      pressed && !isDragging && Group::IsInteractable(*pressed) && NearestWith<PressHandler>(HitTest(point)) == pressed;
  if (isClick) Send(pressed, &PressHandler::OnClick, event);
  if (isDragging) Send(dragged, &DragHandler::OnEndDrag, event);
}

bool InterfacePointer::HasStrayed() const {
  return glm::distance(event.position, event.pressPosition) > kTapSlop * Screen::Size().y / Canvas::kHeight;
}

}  // namespace engine

/*
 * Walks the active part of the scene tree once and leaves a flat list of renderers and masks, each
 * with the index of the scope it is drawn in. Scopes are resolved on the way down: a node with a
 * canvas, clip, group or over-interface component gets a narrowed copy of its parent's, and other
 * nodes share their parent's. The place in the world, canvas and order are then packed into one
 * 64-bit key, so a plain sort gives the back-to-front order.
 */
#include "engine/draw/draw_list.h"

#include <algorithm>
#include <bit>

#include "engine/draw/camera.h"
#include "engine/draw/canvas.h"
#include "engine/draw/sprite_mask.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// The shift is chosen so that `view.min` lands on `viewport.min`: a view 16 wide from -8 in a
// viewport 1600 wide from 0 has zoom 100 and shift 800, so -8 goes to 0 and 8 to 1600.
DrawList::Scope SeenBy(Ref<Camera> camera) {
  const Box view = Camera::ViewOf(camera), viewport = Screen::Viewport();
  const Vec2 zoom = viewport.Size() / view.Size();
  return {zoom, viewport.min - view.min * zoom, viewport};
}

// A sort key is, from the highest bit down: under a canvas (1 bit), layer (7), order (24), nearness (32).

uint64_t OrderBits(int order) {
  // Moves the signed order into 24 unsigned bits, so that -1 (0x7FFFFF) sorts before 0 (0x800000).
  // Clamping keeps a huge order from spilling into the layer.
  constexpr int kHalf = 1 << 23;
  return static_cast<uint64_t>(std::clamp(order, -kHalf, kHalf - 1) + kHalf) << 32;
}

// Orders floats by their bits: negative ones are inverted and the others get the top bit, so a
// smaller z sorts later, in front. The layer must stay below 128, or it would reach the canvas
// bit.
uint64_t WorldKey(const Renderer& renderer, float z) {
  const auto nearness = std::bit_cast<uint32_t>(0.0f - z);  // Not -z, which would tell 0 from -0.
  const uint32_t ascending = nearness >> 31 ? ~nearness : nearness | 1u << 31;
  return static_cast<uint64_t>(renderer.sortingLayer) << 56 | OrderBits(renderer.sortingOrder) | ascending;
}

uint64_t CanvasKey(int order) { return uint64_t{1} << 63 | OrderBits(order); }

// After every canvas of its order, whose nearness bits are 0: one bit, then the layer (7) and the order (24).
uint64_t OverInterfaceKey(int order, const Renderer& renderer) {
  constexpr int kHalf = 1 << 23;
  const auto ownOrder = static_cast<uint32_t>(std::clamp(renderer.sortingOrder, -kHalf, kHalf - 1) + kHalf);
  return CanvasKey(order) | uint32_t{1} << 31 | static_cast<uint32_t>(renderer.sortingLayer) << 24 | ownOrder;
}

}  // namespace

void DrawList::Collect() {
  scopes.assign(1, SeenBy(Camera::Main()));
  interface = SeenBy(Camera::Interface());
  items.clear();
  masks.clear();
  for (const auto& root : World::Roots()) Visit(*root, 0);

  // The sort is not stable, so `treeOrder` settles equal keys: parents before children, earlier
  // siblings before later ones.
  const auto behind = [](const Item& a, const Item& b) {
    return a.sortKey != b.sortKey ? a.sortKey < b.sortKey : a.treeOrder < b.treeOrder;
  };
  if (!std::ranges::is_sorted(items, behind)) std::ranges::sort(items, behind);
}

void DrawList::Visit(const Node& node, uint32_t scope) {
  if (!node.IsActiveInHierarchy()) return;

  // Items are added before their scope is known, because a canvas or clip may come after the
  // renderer among the node's components. Indices mark where this node's own entries start, since
  // the vectors may move as they grow.
  const size_t firstItem = items.size(), firstMask = masks.size();
  bool narrows = false;
  for (const auto& component : node.Components()) {
    const DrawRole role = component->IsRunning() ? component->GetDrawRole() : DrawRole::None;
    if (role == DrawRole::Renderer) {
      items.push_back({0, static_cast<uint32_t>(items.size()), 0, static_cast<Renderer*>(component.get()), &node});
    } else if (role == DrawRole::Mask) {
      masks.push_back({static_cast<const SpriteMask*>(component.get()), 0});
    } else if (role != DrawRole::None) {
      narrows = true;
    }
  }
  if (narrows) scope = Narrow(node, scope);

  // A canvas order wins over an over-interface order, wherever in the branch each was set.
  const std::optional<int> canvasOrder = scopes[scope].canvasOrder;
  const std::optional<int> overInterfaceOrder = scopes[scope].overInterfaceOrder;
  for (Item& item : std::span(items).subspan(firstItem)) {
    item.scope = scope;
    item.sortKey = canvasOrder          ? CanvasKey(*canvasOrder)
                   : overInterfaceOrder ? OverInterfaceKey(*overInterfaceOrder, *item.renderer)
                                        : WorldKey(*item.renderer, node.WorldMatrix()[3].z);
  }
  for (Mask& mask : std::span(masks).subspan(firstMask)) mask.scope = scope;

  for (const auto& child : node.Children()) Visit(*child, scope);
}

uint32_t DrawList::Narrow(const Node& node, uint32_t outer) {
  Scope scope = scopes[outer];
  bool clips = false;
  for (const auto& component : node.Components()) {
    const DrawRole role = component->IsRunning() ? component->GetDrawRole() : DrawRole::None;
    clips |= role == DrawRole::Clip;
    if (role == DrawRole::Group) scope.alpha *= static_cast<const Group&>(*component).alpha;
    if (role == DrawRole::Canvas) {
      scope.zoom = interface.zoom;
      scope.shift = interface.shift;
      scope.canvasOrder = static_cast<const Canvas&>(*component).order;
    }
    if (role == DrawRole::OverInterface) scope.overInterfaceOrder = static_cast<const OverInterface&>(*component).order;
  }
  // Waits until all components are read, so that a canvas on this same node has already set the
  // zoom and shift. Intersecting with the outer scissor means that a clip can only shrink it.
  if (clips) {
    const Box box = Apply(node.WorldMatrix(), node.box);
    scope.scissor.min = glm::max(scope.scissor.min, glm::round(box.min * scope.zoom + scope.shift));
    scope.scissor.max = glm::min(scope.scissor.max, glm::round(box.max * scope.zoom + scope.shift));
  }
  scopes.push_back(scope);
  return static_cast<uint32_t>(scopes.size() - 1);
}

}  // namespace engine

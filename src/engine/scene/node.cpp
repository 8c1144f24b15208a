/*
 * Keeps the tree of scene objects consistent and starts or stops components as it changes.
 * `SetParent` and `SetActive` both end in `RefreshActive`, which first spreads the active flags
 * downwards and then lets the affected components catch up through `Create` and `Refresh`.
 * `Destroy` only queues the object in the world. Components arrive through `Attach`, which
 * `AddAndStart` wraps with their needs, injection and hooks.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/binding/type_info.h"
#include "engine/scene/name_search.h"
#include "engine/scene/world.h"

namespace engine {

Node::~Node() = default;

std::vector<Ref<Node>> Node::Descendants() const {
  std::vector<Ref<Node>> found;
  const auto visit = [&](const auto& self, const Node& node) -> void {
    // The recursion gets the `Node` itself, not the list element, so it does not matter that
    // `found` may reallocate as it grows.
    for (const auto& child : node.children) self(self, *found.emplace_back(child));
  };
  visit(visit, *this);
  return found;
}

Ref<Node> Node::Find(std::string_view path) const { return FindPath(children, path); }

bool Node::IsInside(const Node& ancestor) const {
  return parent && (&*parent == &ancestor || parent->IsInside(ancestor));
}

std::string Node::Path() const { return parent ? parent->Path() + "/" + name : name; }

std::vector<Ref<Node>>& Node::Siblings() const { return parent ? parent->children : World::Get().roots; }

void Node::SetParent(Ref<Node> newParent, bool keepWorldPose) {
  if (!IsAlive()) return;
  // A loop in the tree would make the recursive walks up and down it endless.
  Require(!newParent || (&*newParent != this && !newParent->IsInside(*this)), "An object cannot be put inside itself");
  // Read before the move, because these values are worked out through the current parent.
  const Vec3 worldPosition = Position(), worldAngles = Angles(), worldScale = WorldScale();

  // `Siblings` depends on `parent`: here it is still the old list, and after the assignment below
  // it is the new one.
  std::erase(Siblings(), Ref(this));
  parent = newParent.Get();
  Siblings().emplace_back(this);
  MarkStale();
  if (keepWorldPose) {
    SetPosition(worldPosition);
    SetAngles(worldAngles);
    SetWorldScale(worldScale);
  }

  RefreshActive();
  for (const auto& component : GetAllInChildren<Component>()) {
    if (component->created) Guarded([&] { component->OnParentChanged(); });
  }
}

int Node::SiblingIndex() const {
  return static_cast<int>(std::ranges::find(Siblings(), this, &Ref<Node>::Get) - Siblings().begin());
}

void Node::SetActive(bool isActive) {
  if (std::exchange(active, isActive) != isActive) RefreshActive();
}

void Node::Destroy() { World::Get().doomed.emplace_back(this); }

// The flags of the whole subtree are settled before any hook runs, and every component is created before the first is
// enabled. Hooks may switch objects in turn, so the shared list is used as a stack.
void Node::RefreshActive() {
  std::vector<Ref<Component>>& changed = World::Get().switching;
  const size_t first = changed.size();
  SpreadActive(changed);
  const size_t end = changed.size();
  // Goes by index because a hook may grow the list and move its storage. With 3 entries here, a
  // nested call that adds 2 works on entries 3 and 4 and cuts the list back to 3.
  for (size_t i = first; i < end; ++i) changed[i]->Create();
  for (size_t i = first; i < end; ++i) changed[i]->Refresh();
  changed.resize(first);
}

void Node::SpreadActive(std::vector<Ref<Component>>& changed) {
  const bool shouldBe = active && !dormant && (!parent || parent->activeInHierarchy);
  // An unchanged flag ends the descent, since the children's flags depend on this one and on their
  // own switches. The flag is set before the children read it.
  if (std::exchange(activeInHierarchy, shouldBe) == shouldBe) return;
  if (!shouldBe) StopAllRoutines();
  for (const auto& component : components) {
    if (!shouldBe) component->StopAllRoutines();
    changed.emplace_back(component.get());
  }
  for (const auto& child : children) child->SpreadActive(changed);
}

Component& Node::Attach(const TypeInfo& type) {
  if (!type.create) throw Error(type.name + " is only a base of other components");
  Component& component = *components.emplace_back(type.create());
  component.node = this;
  component.type = &type;
  if (!IsAlive()) component.EndLife();
  return component;
}

Component& Node::AddAndStart(const TypeInfo& type) {
  for (const TypeInfo* table = &type; table; table = table->base) {
    // Unmet needs are added first, with needs of their own, so they are attached before the
    // component that relies on them. The loop also covers the needs of base types.
    for (const TypeInfo::Need& need : table->needs) {
      if (!need.isMet(*this)) AddAndStart(need.type());
    }
  }
  Component& component = Attach(type);
  Inject(component);
  // Does nothing on an inactive object; `RefreshActive` creates the component once the object
  // becomes active.
  component.Create();
  component.Refresh();
  return component;
}

}  // namespace engine

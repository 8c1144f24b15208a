/*
 * Owns the scene objects and carries out what must wait for a set moment. `Store` puts a new
 * object into the store and the tree, and `Create` then starts it. `DestroyDoomed` works through
 * the queue filled by `Node::Destroy`: `DestroyNow` runs the last hooks and takes the objects out
 * of the tree, and `FreeUnneeded` releases the memory once their `origin` is gone. Clearing a
 * scene uses the same path.
 */
#include "engine/scene/world.h"

#include "engine/scene/name_search.h"

namespace engine {

World::World()
    : appServices(std::make_unique<Container>()), sceneServices(std::make_unique<Container>(appServices.get())) {}

World::~World() = default;

Ref<Node> World::Create(std::string name, Ref<Node> parent) {
  Node& node = Get().Store(std::move(name), parent);
  node.RefreshActive();
  return node;
}

Node& World::Store(std::string name, Ref<Node> parent) {
  Node& node = *store.emplace_back(std::unique_ptr<Node>(new Node(std::move(name))));
  node.storeIndex = store.size() - 1;
  node.parent = parent.Get();
  node.origin = parent ? parent->origin : Ref(node);
  if (parent) node.artScale = parent->artScale;
  // Needs `parent` to be set already, because that decides which list this is.
  node.Siblings().emplace_back(node);
  return node;
}

Ref<Node> World::Find(std::string_view path) { return FindPath(Roots(), path); }

void World::KeepAcrossScenes(Ref<Node> node) {
  // `ClearScene` checks the mark on roots alone, so the object has to be one.
  if (node->Parent()) node->SetParent({});
  node->survivesSceneLoad = true;
}

void World::RunFirstFrames() {
  for (size_t i = 0; i < awaitingFirstFrame.size(); ++i) {
    Behaviour* behaviour = awaitingFirstFrame[i].Get();
    // One that is not running leaves the list with its mark unset, so `SetRunning` lists it again
    // later. The mark also stops a second call for one listed twice.
    if (!behaviour || !behaviour->IsRunning() || std::exchange(behaviour->hadFirstFrame, true)) continue;
    Guarded([&] { behaviour->OnFirstFrame(); });
  }
  awaitingFirstFrame.clear();
}

void World::DestroyDoomed() {
  // Goes by index because hooks may call `Destroy`; what they add is handled in this same pass.
  for (size_t i = 0; i < doomed.size(); ++i) {
    if (Node* node = doomed[i].Get()) DestroyNow(*node);
  }
  if (!doomed.empty()) FreeUnneeded();
  doomed.clear();

  if (!std::exchange(hasGaps, false)) return;
  std::erase(behaviours, nullptr);
  // After [A, null, C] closes up, the `listIndex` of C has to go from 2 to 1.
  for (size_t i = 0; i < behaviours.size(); ++i) behaviours[i]->listIndex = i;
}

void World::DestroyNow(Node& top) {
  top.dormant = true;
  // Runs `OnDisabled` on what was running, before any `OnDestroyed`.
  top.RefreshActive();
  for (const auto& component : top.GetAllInChildren<Component>()) {
    if (component->created) Guarded([&] { component->OnDestroyed(); });
  }

  // Listed after the hooks, so that objects they added below are included.
  std::vector<Ref<Node>> nodes = top.Descendants();
  nodes.emplace_back(top);
  for (const auto& node : nodes) node->WorldMatrix();  // It goes on answering with its last place.
  std::erase(top.Siblings(), Ref(top));
  for (const auto& node : nodes) {
    for (const auto& component : node->components) component->EndLife();
    node->EndLife();
    node->dormant = true;
    node->parent = {};
    node->children.clear();
    destroyed.push_back(node);
  }
}

void World::FreeUnneeded() {
  std::vector<std::unique_ptr<Node>> unneeded;
  std::erase_if(destroyed, [&](const Ref<Node>& node) {
    if (node->origin) return false;
    const size_t index = node->storeIndex;
    // The last entry takes over the freed place: in a store of 5, removing index 1 turns its index
    // 4 into 1.
    store.back()->storeIndex = index;
    std::swap(store[index], store.back());
    // Held until the function returns, so destructors run when both lists are in order again.
    unneeded.push_back(std::move(store.back()));
    store.pop_back();
    return true;
  });
}

void World::ClearScene() {
  for (const auto& root : roots) {
    // Queued rather than destroyed here, since `DestroyNow` erases from the `roots` being looped
    // over.
    if (!root->survivesSceneLoad) doomed.push_back(root);
  }
  DestroyDoomed();
  sceneServices = std::make_unique<Container>(appServices.get());
}

void World::ClearAll() {
  // Repeats because `OnDestroyed` hooks may create new roots. The last root goes first.
  while (!roots.empty()) {
    doomed.insert(doomed.end(), roots.rbegin(), roots.rend());
    DestroyDoomed();
  }
  // Goes first, as it was built on a pointer to the app container.
  sceneServices.reset();
  appServices.reset();
}

}  // namespace engine

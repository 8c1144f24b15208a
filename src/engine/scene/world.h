#pragma once

#include <memory>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/module.h"
#include "engine/inject/container.h"
#include "engine/scene/node.h"

namespace engine {

/// Holds every scene object and the two injection scopes, and runs the objects' hooks.
class World : public Module<World> {
 public:
  World();
  ~World();

  /// An empty, active object.
  static Ref<Node> Create(std::string name, Ref<Node> parent = {});
  static const std::vector<Ref<Node>>& Roots() { return Get().roots; }
  /// The shallowest object of that name or path, active or not.
  static Ref<Node> Find(std::string_view path);

  /// Active or not, in tree order.
  template <class T>
  static std::vector<Ref<T>> FindAll() {
    std::vector<Ref<T>> found;
    for (const auto& root : Roots()) root->Collect(found);
    return found;
  }
  template <class T>
  static Ref<T> FindFirst() {
    const auto all = FindAll<T>();
    return all.empty() ? Ref<T>() : all.front();
  }

  /// Moves the object to the top of the tree, where scene loads leave it alone.
  static void KeepAcrossScenes(Ref<Node> node);

  /// The services that last as long as the application, and those that go with the scene. The second also answers for
  /// the first.
  static Container& AppServices() { return *Get().appServices; }
  static Container& SceneServices() { return *Get().sceneServices; }

  // ---- For the frame loop

  void RunFirstFrames();
  /// Calls `hook` on each running behaviour that has had its first frame, in the order in which they were enabled.
  template <class Hook>
  void ForEachBehaviour(Hook hook) {
    for (size_t i = 0, count = behaviours.size(); i < count; ++i) {
      Behaviour* behaviour = behaviours[i];
      if (behaviour && behaviour->hadFirstFrame) Guarded([&] { hook(*behaviour); });
    }
  }
  void DestroyDoomed();
  /// Destroys the scene's objects, then its services.
  void ClearScene();
  /// The same for everything; the last thing that the engine does with the game.
  void ClearAll();

 private:
  friend class Node;
  friend class Behaviour;
  friend class Builder;

  Node& Store(std::string name, Ref<Node> parent);
  void DestroyNow(Node& node);
  void FreeUnneeded();

  std::unique_ptr<Container> appServices;
  std::unique_ptr<Container> sceneServices;
  std::vector<std::unique_ptr<Node>> store;
  std::vector<Ref<Node>> roots;
  std::vector<Ref<Node>> doomed;
  std::vector<Ref<Node>> destroyed;
  std::vector<Behaviour*> behaviours;  ///< Null where one was disabled in this frame.
  bool hasGaps = false;
  std::vector<Ref<Behaviour>> awaitingFirstFrame;
  std::vector<Ref<Component>> switching;  ///< Those whose hooks are due because their object was switched.
};

}  // namespace engine

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

struct Blueprint;

template <class T>
const TypeInfo& TypeOf();

/// A scene object: a name, a place in the tree, a transform and components. Make one with `World::Create`,
/// `Instantiate` or `Clone`.
class Node final : public Object {
 public:
  ~Node() override;

  std::string name;
  std::string tag;

  /// Its own rectangle, in local units: the picture's or mark's box from the drawing, or what its `Rect` lays out.
  Box box;
  /// What the drawing gave as the hit area, when that is not `box`.
  std::optional<Box> hitBox;
  /// Local units to a px of a drawing: 0.01 in the world, 1 in the interface.
  float artScale = 0.01f;

  // ---- The tree

  /// Nothing for an object at the top of the scene.
  Ref<Node> Parent() const { return parent; }
  /// Back to front. Copy the list before changing the tree in a loop over it.
  const std::vector<Ref<Node>>& Children() const { return children; }
  /// Depth first, each before its own children, active or not; without this object.
  std::vector<Ref<Node>> Descendants() const;
  /// The shallowest descendant of that name, or nothing. "a/b" looks for b under a.
  Ref<Node> Find(std::string_view path) const;
  bool IsInside(const Node& ancestor) const;
  /// "Root/child/name", for messages.
  std::string Path() const;

  /// Becomes the last child, and stays where it is in the world unless told otherwise.
  void SetParent(Ref<Node> newParent, bool keepWorldPose = true);
  int SiblingIndex() const;

  /// Its own switch, and whether all of its ancestors' are on as well.
  bool IsActive() const { return active; }
  bool IsActiveInHierarchy() const { return activeInHierarchy; }
  void SetActive(bool isActive);

  /// Takes effect, with everything below, at the end of the frame.
  void Destroy();

  // ---- The transform. Setters that take a Vec2 keep z.

  Vec3 LocalPosition() const { return position; }
  void SetLocalPosition(Vec3 value);
  void SetLocalPosition(Vec2 value) { SetLocalPosition(Vec3(value, position.z)); }
  Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
  void SetPosition(Vec3 value);
  void SetPosition(Vec2 value);

  Vec3 LocalScale() const { return scale; }
  void SetLocalScale(Vec3 value);
  void SetLocalScale(Vec2 value) { SetLocalScale(Vec3(value, scale.z)); }
  void SetLocalScale(float value) { SetLocalScale(Vec2(value)); }
  /// The product of the scales up the tree.
  Vec3 WorldScale() const;
  void SetWorldScale(Vec3 value);

  /// Euler angles, applied z, x, y. They are kept as set, not wrapped: see `WrapAngle`.
  Vec3 LocalAngles() const { return angles; }
  void SetLocalAngles(Vec3 value);
  /// Exact as long as the ancestors turn about z only.
  Vec3 Angles() const;
  void SetAngles(Vec3 value);
  /// The turn about z alone.
  float LocalAngle() const { return angles.z; }
  void SetLocalAngle(float degrees) { SetLocalAngles({angles.x, angles.y, degrees}); }
  float Angle() const { return Angles().z; }
  void SetAngle(float degrees);

  const Matrix& WorldMatrix() const {
    if (stale) UpdateMatrix();
    return matrix;
  }
  Vec3 LocalToWorld(Vec3 point) const { return Vec3(WorldMatrix() * Vec4(point, 1)); }
  Vec2 LocalToWorld(Vec2 point) const { return Apply(WorldMatrix(), point); }
  /// An axis whose scale is 0 counts as unscaled.
  Vec3 WorldToLocal(Vec3 point) const;
  Vec2 WorldToLocal(Vec2 point) const { return Vec2(WorldToLocal(Vec3(point, Position().z))); }

  // ---- Components, by class or by interface. Inactive objects are searched too.

  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

  template <class T>
  Ref<T> Get() const {
    for (const auto& component : components) {
      if (T* match = dynamic_cast<T*>(component.get())) return {match, component->GetLife()};
    }
    return {};
  }

  template <class T>
  Ref<T> GetInParents() const {
    const Ref<T> own = Get<T>();
    return own || !parent ? own : parent->GetInParents<T>();
  }

  /// On this object and below it, in tree order.
  template <class T>
  std::vector<Ref<T>> GetAllInChildren() const {
    std::vector<Ref<T>> found;
    Collect(found);
    return found;
  }

  template <class T>
  Ref<T> GetInChildren() const {
    const auto all = GetAllInChildren<T>();
    return all.empty() ? Ref<T>() : all.front();
  }

  /// Calls `call(component)` for each running component that is a `T`, by index, because a call may add components.
  /// An exception ends one call and is logged.
  template <class T, class Call>
  void ForEachRunning(Call call) const {
    for (size_t i = 0; IsAlive() && i < components.size(); ++i) {
      Component& component = *components[i];
      if (T* match = component.IsRunning() ? dynamic_cast<T*>(&component) : nullptr) Guarded([&] { call(*match); });
    }
  }

  /// Adds a component with its defaults, injected and, on an active object, created and enabled.
  template <class T>
  Ref<T> Add() {
    return static_cast<T*>(&AddAndStart(TypeOf<T>()));
  }

 private:
  friend class World;
  friend class Builder;

  explicit Node(std::string name) : name(std::move(name)) {}
  bool CanHostRoutines() const override { return activeInHierarchy; }

  Component& Attach(const TypeInfo& type);
  Component& AddAndStart(const TypeInfo& type);
  std::vector<Ref<Node>>& Siblings() const;
  void RefreshActive();
  void SpreadActive(std::vector<Ref<Component>>& changed);
  void MarkStale();
  void UpdateMatrix() const;

  template <class T>
  void Collect(std::vector<Ref<T>>& found) const {
    for (const auto& component : components) {
      if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match, component->GetLife());
    }
    for (const auto& child : children) child->Collect(found);
  }

  Vec3 position{0};
  Vec3 angles{0};
  Vec3 scale{1};
  mutable Matrix matrix{1};
  mutable bool stale = true;

  bool active = true;
  bool activeInHierarchy = false;
  /// Inactive whatever `active` says: while it is being built, and once it is being destroyed.
  bool dormant = false;
  bool survivesSceneLoad = false;

  Ref<Node> parent;
  std::vector<Ref<Node>> children;
  std::vector<std::unique_ptr<Component>> components;

  /// The top of the template instance that it came with. It stays stored for as long as that lives.
  Ref<Node> origin;
  std::shared_ptr<const Blueprint> blueprint;
  size_t storeIndex = 0;
};

}  // namespace engine

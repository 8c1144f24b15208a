#pragma once

#include "engine/base/math.h"
#include "engine/base/object.h"

namespace engine {

class Collider;
class Node;
struct TypeInfo;

/// What a component is to the picture. Asked of every component in every frame, where a `dynamic_cast` is too slow.
enum class DrawRole { None, Renderer, Canvas, OverInterface, Clip, Group, Mask };

/// One ability of a scene object. The hooks run in the order in which they are listed.
class Component : public Object {
 public:
  /// The object that carries this component.
  Ref<Node> node;

  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool enable);
  /// Enabled, on an object that is active in the hierarchy.
  bool IsRunning() const { return running; }

  const TypeInfo& GetType() const { return *type; }
  virtual DrawRole GetDrawRole() const { return DrawRole::None; }

 protected:
  /// Once, when the object is first active, after its fields are set and its services injected.
  virtual void OnCreated() {}
  virtual void OnEnabled() {}
  virtual void OnParentChanged() {}
  virtual void OnDisabled() {}
  /// Only if `OnCreated` has run.
  virtual void OnDestroyed() {}

  bool CanHostRoutines() const override;

 private:
  friend class Node;
  friend class World;
  friend class Builder;

  /// Brings the hooks up to date with the object's and the component's switches.
  void Create();
  void Refresh();
  virtual void SetRunning(bool isRunning) {}

  const TypeInfo* type = nullptr;
  bool enabled = true;
  bool running = false;
  bool created = false;
};

/// A component that takes part in the frame: the base of every script. These hooks run only while it is running.
class Behaviour : public Component {
 public:
  /// Once, before its first `OnFrame`.
  virtual void OnFirstFrame() {}
  virtual void OnFixedStep() {}
  virtual void OnFrame() {}
  virtual void OnFrameEnd() {}

  /// The press on this object's collider, each later frame while it is held, and its release wherever that happens.
  virtual void OnPointerDown() {}
  virtual void OnPointerHeld() {}
  virtual void OnPointerUp() {}

  virtual void OnTriggerEnter(Collider& other) {}
  virtual void OnTriggerExit(Collider& other) {}
  virtual void OnCollisionEnter(Collider& other) {}
  virtual void OnCollisionExit(Collider& other) {}

  virtual void OnAppPause(bool isPaused) {}
  virtual void OnAppFocus(bool hasFocus) {}
  virtual void OnAppQuit() {}

 private:
  friend class World;
  void SetRunning(bool isRunning) final;

  size_t listIndex = 0;
  bool hadFirstFrame = false;
};

}  // namespace engine

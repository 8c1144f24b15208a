#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace engine {

class Routine;
class RoutineHandle;

/// Watches an object's life without keeping it. An object is alive, then destroyed but still stored (its plain fields
/// and events can be used), then gone. Main thread only.
class Life {
 public:
  bool IsStored() const { return generation != 0 && slots[slot].generation == generation; }
  bool IsAlive() const { return IsStored() && slots[slot].alive; }
  bool IsSet() const { return generation != 0; }
  bool operator==(const Life&) const = default;

 private:
  friend class Object;
  struct Slot {
    uint32_t generation = 1;
    bool alive = false;
  };
  static inline constinit std::vector<Slot> slots;

  uint32_t slot = 0;
  uint32_t generation = 0;
};

/// Whatever can be referred to weakly, own a callback or a tween, or host a routine: scene objects, their components,
/// and services.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  Life GetLife() const { return life; }
  bool IsAlive() const { return life.IsAlive(); }

  /// Runs the routine's first step at once. It stops for good when this host is deactivated or destroyed; on an
  /// inactive host it does not start.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  /// From here on references test false, and owned callbacks, tweens and routines are over.
  void EndLife();

 protected:
  virtual bool CanHostRoutines() const { return true; }

 private:
  Life life;
  bool hasHosted = false;
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& type);

/// A weak handle. It tests false once the object is destroyed; `->` works for as long as the object is stored, and
/// throws after that. `T` may be an interface of an object.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* pointer, Life life) : pointer(pointer), life(life) {}

  template <class U>
    requires std::convertible_to<U*, T*> && std::derived_from<U, Object>
  Ref(U* object) : pointer(object), life(object ? object->GetLife() : Life{}) {}

  template <class U>
    requires std::convertible_to<U*, T*> && std::derived_from<U, Object>
  Ref(U& object) : Ref(&object) {}

  template <class U>
    requires(!std::same_as<U, T>) && std::convertible_to<U*, T*>
  Ref(const Ref<U>& other) : pointer(other.Stored()), life(other.GetLife()) {}

  explicit operator bool() const { return life.IsAlive(); }
  T* operator->() const {
    if (!life.IsStored()) ThrowEmptyRef(typeid(T*));
    return pointer;
  }
  T& operator*() const { return *operator->(); }

  /// The object while it is alive, else null.
  T* Get() const { return life.IsAlive() ? pointer : nullptr; }
  T* Stored() const { return life.IsStored() ? pointer : nullptr; }
  Life GetLife() const { return life; }

  /// The same object as another type, or nothing.
  template <class U>
  Ref<U> As() const {
    U* cast = dynamic_cast<U*>(Stored());
    return cast ? Ref<U>(cast, life) : Ref<U>();
  }

  bool operator==(const Ref& other) const { return life == other.life; }

 private:
  T* pointer = nullptr;
  Life life;
};

template <class T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Object> T>
Ref(T&) -> Ref<T>;

/// The object that a callback, a tween or a subscription ends with: `this`, a reference or a `Ref`.
struct Owner {
  Owner(const Object* object) : Owner(Ref<Object>(const_cast<Object*>(object))) {}
  Owner(const Object& object) : Owner(&object) {}
  template <class T>
  Owner(const Ref<T>& ref) : object(ref.template As<Object>()) {}

  Ref<Object> object;
};

}  // namespace engine

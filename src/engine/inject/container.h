#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/base/object.h"

namespace engine {

/// A service that is called once a frame, before the behaviours. Bind it with `As<Tickable>()`.
class Tickable {
 public:
  virtual ~Tickable() = default;
  virtual void Tick() = 0;
};

/// One scope of single instances. Eager ones are made by `Start` in the order of binding, the others when first asked
/// for; they are destroyed in the reverse order of their making.
///
///     services.Bind<Saver>().As<ISaver>().Eager();
///     services.Bind<Wallet>([](Container& c) { return std::make_unique<Wallet>(c.Resolve<ISaver>()); });
class Container {
  struct Entry;

 public:
  template <class T>
  class Binding {
   public:
    /// Also answers for an interface of `T`.
    template <class Interface>
    Binding& As() {
      container.Expose(typeid(Interface), entry,
                       [](void* made) -> void* { return static_cast<Interface*>(static_cast<T*>(made)); });
      return *this;
    }
    Binding& Eager() {
      entry.eager = true;
      return *this;
    }

    Container& container;
    Entry& entry;
  };

  explicit Container(Container* parent = nullptr) : parent(parent) {}
  ~Container();

  /// `make(container)` returns a smart pointer to the new instance.
  template <class T, class Make>
  Binding<T> Bind(Make make) {
    Entry& entry = Add([make](Container& container, Entry& self) {
      const std::shared_ptr<T> made = make(container);
      self.instance = made;
      if constexpr (std::derived_from<T, Object>) self.object = made.get();
    });
    return Binding<T>{*this, entry}.template As<T>();
  }

  /// Default-constructed; if it has one `Construct` method, that is then called with the services that it asks for.
  template <class T>
  Binding<T> Bind() {
    return Bind<T>([](Container& container) {
      auto made = std::make_shared<T>();
      if constexpr (requires { &T::Construct; }) container.Call(*made, &T::Construct);
      return made;
    });
  }

  /// Something that another owner keeps alive for as long as this scope.
  template <class T>
  Binding<T> BindInstance(T& instance) {
    Entry& entry = Add([&instance](Container&, Entry& self) { self.instance = {std::shared_ptr<void>(), &instance}; });
    return Binding<T>{*this, entry}.template As<T>();
  }

  /// Throws when neither this scope nor its parent has one.
  template <class T>
  T& Resolve() {
    return *static_cast<T*>(Resolve(typeid(T)));
  }

  /// Calls a method with a service for each of its reference parameters, resolved from left to right.
  template <class T, class Class, class... Services>
  void Call(T& object, void (Class::*method)(Services&...)) {
    std::apply([&](Services&... services) { (object.*method)(services...); },
               std::tuple<Services&...>{Resolve<std::remove_const_t<Services>>()...});
  }

  void Start();
  void Tick();

 private:
  using Cast = void* (*)(void*);

  struct Entry {
    std::function<void(Container&, Entry&)> make;
    std::shared_ptr<void> instance;
    Object* object = nullptr;
    bool eager = false;
    bool making = false;
  };
  struct View {
    Entry* entry;
    Cast cast;
  };

  Entry& Add(std::function<void(Container&, Entry&)> make);
  void Expose(std::type_index type, Entry& entry, Cast cast);
  void* Resolve(std::type_index type);
  void* Instance(Entry& entry);

  Container* parent;
  std::vector<std::unique_ptr<Entry>> entries;
  std::vector<Entry*> made;
  std::unordered_map<std::type_index, View> views;
  std::vector<View> tickables;
};

/// A component of a scene that binds the scene's services. It runs when the scene's fields are set, before anything
/// is injected.
class Installer {
 public:
  virtual ~Installer() = default;
  virtual void InstallBindings(Container& services) = 0;
};

}  // namespace engine

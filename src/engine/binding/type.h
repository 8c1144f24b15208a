#pragma once

#include "engine/binding/loader.h"
#include "engine/inject/container.h"
#include "engine/time/routine.h"

/// Lets scene files use a component. Write it once, beside the class's `Describe`.
#define REGISTER_COMPONENT(Class) \
  [[maybe_unused]] static const bool registered##Class = ::engine::RegisterComponent(#Class, &::engine::TypeOf<Class>)

namespace engine {

/// The one place that says what scene files may set, call and test on a component or record:
///
///     void Chest::Describe(Type<Chest>& type) {
///       type.Base<ItemInter>().Inject(&Chest::Construct);
///       type.Required("lid", &Chest::lid).Field("creak", &Chest::creak).Field("OnOpened", &Chest::OnOpened);
///       type.Handler("Open", &Chest::Open).Bool("IsOpen", &Chest::isOpen);
///     }
///     REGISTER_COMPONENT(Chest);
template <class T>
class Type {
 public:
  explicit Type(TypeInfo& info) : info(info) {}

  /// Takes over the table of a base class that has one.
  template <class Class>
  Type& Base() {
    info.base = &TypeOf<Class>();
    info.toBase = [](void* self) -> void* { return static_cast<Class*>(&Self(self)); };
    return *this;
  }

  /// Anything that has a `Read`; an `Event` becomes a scene event.
  template <class Value, class Class>
    requires(!std::is_function_v<Value>)
  Type& Field(const char* name, Value Class::* member) {
    info.fields.push_back({name, false, [member](void* self, Loader& loader, const Data& data) {
                             Read(loader, data, Self(self).*member);
                           }});
    return *this;
  }

  /// A field that goes through a setter.
  template <class Value, class Class>
  Type& Field(const char* name, void (Class::*setter)(Value)) {
    return Custom(name, [setter](T& self, Loader& loader, const Data& data) {
      std::remove_cvref_t<Value> value{};
      Read(loader, data, value);
      (self.*setter)(std::move(value));
    });
  }

  /// A field that it is an error to leave out.
  template <class Member>
  Type& Required(const char* name, Member member) {
    Field(name, member);
    info.fields.back().required = true;
    return *this;
  }

  /// A field that `read(T&, Loader&, const Data&)` reads in its own way.
  template <class F>
  Type& Custom(const char* name, F read) {
    info.fields.push_back({name, false, [read](void* self, Loader& loader, const Data& data) {
                             std::invoke(read, Self(self), loader, data);
                           }});
    return *this;
  }

  /// Hands every key that is no field to `read(T&, Loader&, const Data& key, const Data& value)`.
  template <class F>
  Type& OtherFields(F read) {
    info.readOther = [read](void* self, Loader& loader, const Data& key, const Data& value) {
      std::invoke(read, Self(self), loader, key, value);
    };
    return *this;
  }

  /// A scalar or list in place of the whole map sets this field: `creak: wood` for `creak: {clip: wood}`.
  Type& Shorthand(const char* field) {
    info.shorthand = field;
    return *this;
  }

  /// A method, or a lambda of `T&`, for scene events. One that returns a `Routine` is started on the component.
  template <std::invocable<T&> F>
  Type& Handler(const char* name, F handler) {
    info.handlers.push_back(
        {name, typeid(void), nullptr, [handler](void* self, const void*) { Run(handler, Self(self)); }});
    return *this;
  }

  /// The same with one argument. A name may be listed both with and without.
  template <class Result, class Class, class Argument>
  Type& Handler(const char* name, Result (Class::*method)(Argument)) {
    return HandlerWith<std::remove_cvref_t<Argument>>(name, method);
  }

  /// The same for a lambda of `(T&, Argument)`.
  template <class Argument, class F>
  Type& HandlerWith(const char* name, F handler) {
    info.handlers.push_back({name, typeid(Argument),
                             [](Loader& loader, const Data& data) -> std::shared_ptr<void> {
                               auto argument = std::make_shared<Argument>();
                               Read(loader, data, *argument);
                               return argument;
                             },
                             [handler](void* self, const void* argument) {
                               Run(handler, Self(self), *static_cast<const Argument*>(argument));
                             }});
    return *this;
  }

  /// A boolean member, getter or lambda that conditions may name.
  template <class F>
  Type& Bool(const char* name, F getter) {
    info.flags.push_back({name, [getter](void* self) -> bool { return std::invoke(getter, Self(self)); }});
    return *this;
  }

  /// A method whose reference parameters are services. They outlive the component.
  template <class Class, class... Services>
  Type& Inject(void (Class::*construct)(Services&...)) {
    info.injectors.push_back([construct](void* self, Container& services) { services.Call(Self(self), construct); });
    return *this;
  }

  /// Adds a `Default` to the object when it has no `Class`, so that scene files need not say so.
  template <class Class, class Default = Class>
  Type& Needs() {
    info.needs.push_back({[](const Node& node) { return bool(node.Get<Class>()); }, &TypeOf<Default>});
    return *this;
  }

  /// Runs off the main thread while a template loads, for what the fields name other than as `sheet#id`.
  Type& Preload(void (*preload)(const Data& fields, Preloads&)) {
    info.preload = preload;
    return *this;
  }

  /// Runs, active or not, when every field of the whole instance is set: the place to fill in defaults from the tree.
  template <class F>
  Type& AfterLoad(F step) {
    info.afterLoad.push_back([step](void* self) { std::invoke(step, Self(self)); });
    return *this;
  }

  /// Runs like `AfterLoad`, to catch a broken set-up with `Require`. The problem is reported with file and line.
  template <class F>
  Type& Check(F check) {
    return AfterLoad(check);
  }

 private:
  static T& Self(void* self) { return *static_cast<T*>(self); }

  template <class F, class... Args>
  static void Run(const F& handler, T& self, const Args&... args) {
    if constexpr (std::is_same_v<std::invoke_result_t<F, T&, const Args&...>, Routine>) {
      self.StartRoutine(std::invoke(handler, self, args...));
    } else {
      std::invoke(handler, self, args...);
    }
  }

  TypeInfo& info;
};

template <class T>
const TypeInfo& TypeOf() {
  static const TypeInfo table = [] {
    TypeInfo info;
    info.name = ShortName(typeid(T));
    if constexpr (std::derived_from<T, Component> && std::is_default_constructible_v<T>) {
      info.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    }
    Type<T> type(info);
    T::Describe(type);
    return info;
  }();
  return table;
}

/// Reads a record that belongs to no scene, such as a configuration file.
template <class T>
T ReadRecord(const Data& data) {
  Loader loader;
  T record{};
  Read(loader, data, record);
  return record;
}

}  // namespace engine

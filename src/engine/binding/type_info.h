#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/type_name.h"

namespace engine {

class Component;
class Container;
class Data;
class Drawing;
class Loader;
class Node;

/// What a template's components will ask for. The drawings' pixels are decoded while it loads.
struct Preloads {
  std::set<std::shared_ptr<const Drawing>> drawings;
  std::set<std::shared_ptr<const void>> others;
  /// Filled when the template is expanded: `drawings` in the order of the objects that first use them, and those that
  /// objects active from the start use. The load is done when the latter are on the graphics device.
  std::vector<std::shared_ptr<const Drawing>> inOrder;
  std::set<std::shared_ptr<const Drawing>> shownAtOnce;
};

/// A class's binding table with the class itself erased. `Type<T>` fills it; the loader reads it.
struct TypeInfo {
  struct Field {
    std::string name;
    bool required;
    std::function<void(void* self, Loader&, const Data&)> read;
  };
  struct Handler {
    std::string name;
    std::type_index parameter;  ///< `void` when it takes none.
    std::shared_ptr<void> (*readArgument)(Loader&, const Data&);
    std::function<void(void* self, const void* argument)> call;
  };
  struct Flag {
    std::string name;
    std::function<bool(void* self)> get;
  };
  struct Need {
    bool (*isMet)(const Node&);
    const TypeInfo& (*type)();
  };

  /// Calls `visit(table, self)` for the base classes' tables and then this one, with `self` cast for each.
  template <class Visit>
  void ForEachTable(void* self, Visit&& visit) const {
    if (base) base->ForEachTable(toBase(self), visit);
    visit(*this, self);
  }

  /// The same class, or one derived from it.
  bool Is(const TypeInfo& other) const;

  std::string name;
  const TypeInfo* base = nullptr;
  void* (*toBase)(void*) = nullptr;
  std::unique_ptr<Component> (*create)() = nullptr;

  void (*preload)(const Data& fields, Preloads&) = nullptr;

  std::string shorthand;
  std::vector<Field> fields;
  std::function<void(void* self, Loader&, const Data& key, const Data& value)> readOther;
  std::vector<Handler> handlers;
  std::vector<Flag> flags;
  std::vector<Need> needs;
  std::vector<std::function<void(void* self)>> afterLoad;
  std::vector<std::function<void(void* self, Container&)>> injectors;
};

/// Makes a component known to scene files under its class name. See `REGISTER_COMPONENT`.
bool RegisterComponent(const char* name, const TypeInfo& (*type)());
const TypeInfo* FindComponentType(std::string_view name);

/// Calls the component's `Construct` methods, base classes first, with the scene's services.
void Inject(Component& component);

}  // namespace engine

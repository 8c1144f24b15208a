/*
 * Keeps a registry from names to binding tables, filled by registrations and read by lookups, and
 * runs a component's injectors, base tables first.
 */
#include "engine/binding/type_info.h"

#include <map>

#include "engine/scene/world.h"

namespace engine {
namespace {

auto& Registry() {
  static std::multimap<std::string, const TypeInfo& (*)(), std::less<>> types;
  return types;
}

}  // namespace

bool TypeInfo::Is(const TypeInfo& other) const { return this == &other || (base && base->Is(other)); }

bool RegisterComponent(const char* name, const TypeInfo& (*type)()) {
  Registry().emplace(name, type);
  return true;
}

const TypeInfo* FindComponentType(std::string_view name) {
  const auto [first, end] = Registry().equal_range(name);
  if (first == end) return nullptr;
  // Registration accepts a duplicate name; the clash surfaces here, when that name is looked up.
  if (std::next(first) != end) throw Error("Two components are called " + std::string(name));
  return &first->second();
}

void Inject(Component& component) {
  // `dynamic_cast<void*>` gives the most derived object's address, which the tables' casts start
  // from.
  component.GetType().ForEachTable(dynamic_cast<void*>(&component), [](const TypeInfo& table, void* self) {
    for (const auto& inject : table.injectors) inject(self, World::SceneServices());
  });
}

}  // namespace engine

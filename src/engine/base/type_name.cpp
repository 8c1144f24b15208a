/*
 * Turns runtime type information into readable names, falling back to the raw name when demangling
 * fails.
 */
#include "engine/base/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string FullName(std::type_index type) {
  const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                        std::free);
  return readable ? readable.get() : type.name();
}

std::string ShortName(std::type_index type) {
  const std::string name = FullName(type);
  // Searches back from the first <, so a::B<c::D> gives B<c::D> and not D>.
  const size_t scope = name.rfind("::", name.find('<'));
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace engine

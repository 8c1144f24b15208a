#pragma once

#include <string>
#include <typeindex>

namespace engine {

/// A class's name without its namespaces.
std::string ShortName(std::type_index type);

}  // namespace engine

#pragma once

#include <string>
#include <typeindex>

namespace engine {

/// A class's name as it is written in full.
std::string FullName(std::type_index type);
/// A class's name without its namespaces.
std::string ShortName(std::type_index type);

}  // namespace engine

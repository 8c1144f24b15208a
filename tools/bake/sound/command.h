#pragma once

#include <string>
#include <vector>

namespace bake {

/// Runs a program, without a shell, and returns what it printed. Throws when it is missing or fails.
std::string RunCommand(std::vector<std::string> words);

}  // namespace bake

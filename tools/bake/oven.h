#pragma once

#include <span>

#include "bake/job.h"

namespace bake {

/// Adds the jobs for one kind of content.
using Planner = void (*)(Plan&);

struct Order {
  std::vector<std::filesystem::path> roots;
  std::filesystem::path target;
  std::filesystem::path cache;
  std::span<const Planner> planners;
  /// Changes whenever the planners' code does.
  std::string edition;
  /// Called before a job that the cache could not answer, with the number of jobs begun and due; from any worker.
  std::function<void(const Job&, size_t begun, size_t due)> onMaking;
};

/// Brings the target folder up to date with the roots, and returns the problems. What is sound is baked regardless.
std::vector<std::string> Bake(const Order& order);

}  // namespace bake

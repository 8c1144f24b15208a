#pragma once

#include "bake/job.h"

namespace bake {

std::string Digest(std::string_view bytes);

/// The outputs of every job ever made, one file to a recipe. Any number of bakes may share it, and it may be deleted.
class Cache {
 public:
  explicit Cache(std::filesystem::path folder);

  /// Makes the outputs only if they are not there, and waits for a bake that is already making them.
  std::vector<Output> Get(const std::string& digest, const std::function<std::vector<Output>()>& make) const;

 private:
  std::filesystem::path folder;
};

}  // namespace bake

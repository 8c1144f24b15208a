#pragma once

#include <string>
#include <vector>

#include "engine/data/data.h"

namespace engine {

/// A plain key of an object, on offer to the templates that it uses and to those that they use.
struct Argument {
  Data key;
  Data value;
  bool taken = false;
};

/// A template's description with `$name` and its `params` filled in. The first argument of a name holds; all of that
/// name are marked as taken. `user` is where the template is asked for.
Data FillIn(const Data& description, const std::string& objectName, const std::vector<Argument*>& arguments,
            const Data& user);

}  // namespace engine

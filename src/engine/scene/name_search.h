#pragma once

#include <climits>
#include <string_view>

namespace engine {

/// Finds the shallowest object of a name in any tree whose links have `->name` and `->Children()`.
template <class Link>
struct NameSearch {
  std::string_view name;
  /// A subtree that has been searched already.
  Link skip{};

  Link found{};
  /// Another of that name lies just as shallow.
  bool isAmbiguous = false;
  int foundDepth = INT_MAX;

  template <class Links>
  NameSearch& Among(const Links& links, int depth = 0) {
    if (depth > foundDepth) return *this;
    for (const auto& link : links) {
      if (link->name != name) continue;
      isAmbiguous = depth == foundDepth;
      if (!isAmbiguous) found = link;
      foundDepth = depth;
    }
    for (const auto& link : links) {
      if (link != skip) Among(link->Children(), depth + 1);
    }
    return *this;
  }
};

/// Takes the first name off "a/b/c".
inline std::string_view NextName(std::string_view& path) {
  const std::string_view name = path.substr(0, path.find('/'));
  path.remove_prefix(std::min(path.size(), name.size() + 1));
  return name;
}

template <class Links>
typename Links::value_type FindPath(const Links& links, std::string_view path) {
  const auto found = NameSearch<typename Links::value_type>{NextName(path)}.Among(links).found;
  return found && !path.empty() ? FindPath(found->Children(), path) : found;
}

}  // namespace engine

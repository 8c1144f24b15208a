/*
 * Cuts the text of an enumerator list into names, pairs them with the values by position, and
 * looks them up both ways by linear search.
 */
#include "engine/base/enum_names.h"

#include <algorithm>

namespace engine {

EnumNames::EnumNames(std::string_view type, std::string_view names, const std::vector<int>& values) : type(type) {
  size_t end = 0;
  for (const int value : values) {
    const size_t start = names.find_first_not_of(", ", end);
    end = names.find_first_of(", ", start);
    // After the last name, end is npos, and substr clips the count to the text.
    entries.push_back({value, std::string(names.substr(start, end - start))});
  }
  // Stable, so of two names for one value Name gives the one listed first.
  std::ranges::stable_sort(entries, {}, [](const Entry& entry) { return static_cast<unsigned>(entry.value); });
}

std::string EnumNames::Name(int value) const {
  const auto entry = std::ranges::find(entries, value, &Entry::value);
  return entry == entries.end() ? std::to_string(value) : entry->name;
}

std::optional<int> EnumNames::Value(std::string_view name) const {
  const auto entry = std::ranges::find(entries, name, &Entry::name);
  return entry == entries.end() ? std::nullopt : std::optional(entry->value);
}

}  // namespace engine

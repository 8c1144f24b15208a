#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Gives an enumeration its names. Write it after the enumeration, in the same namespace:
///
///     ENUM_NAMES(Side, Left, Right)
#define ENUM_NAMES(Enum, ...)                                                                    \
  [[maybe_unused]] inline const ::engine::EnumNames& NamesOf(Enum) {                             \
    using enum Enum;                                                                             \
    static const auto names = ::engine::EnumNames::Of<Enum>(#Enum, #__VA_ARGS__, {__VA_ARGS__}); \
    return names;                                                                                \
  }

namespace engine {

class EnumNames {
 public:
  struct Entry {
    int value;
    std::string name;
  };

  template <class Enum>
  static EnumNames Of(std::string_view type, std::string_view names, std::initializer_list<Enum> values) {
    std::vector<int> numbers;
    for (Enum value : values) numbers.push_back(static_cast<int>(value));
    return EnumNames(type, names, numbers);
  }

  /// A value without a name is written as its number.
  std::string Name(int value) const;
  std::optional<int> Value(std::string_view name) const;

  std::string type;
  /// In ascending order of the unsigned value, so -1 comes last.
  std::vector<Entry> entries;

 private:
  EnumNames(std::string_view type, std::string_view names, const std::vector<int>& values);
};

template <class Enum>
concept NamedEnum = std::is_enum_v<Enum> && requires(Enum value) { NamesOf(value); };

template <NamedEnum Enum>
std::string EnumName(Enum value) {
  return NamesOf(value).Name(static_cast<int>(value));
}

template <NamedEnum Enum>
std::optional<Enum> EnumFromName(std::string_view name) {
  const auto value = NamesOf(Enum{}).Value(name);
  return value ? std::optional(static_cast<Enum>(*value)) : std::nullopt;
}

template <NamedEnum Enum>
std::vector<Enum> EnumValues() {
  std::vector<Enum> values;
  for (const auto& entry : NamesOf(Enum{}).entries) values.push_back(static_cast<Enum>(entry.value));
  return values;
}

}  // namespace engine

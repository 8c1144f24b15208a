#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// A JSON value. It is made for stored text, which may be damaged, so reading never throws: what is missing is null,
/// and what is of another type answers with the fallback.
///
///     const Json record = Json::Object{{"level", 3}, {"times", Json::ArrayOf(times)}};
///     const int level = Json::Salvage(record.Dump())["level"].AsInt();
class Json {
 public:
  struct Member;
  using Array = std::vector<Json>;
  /// In the order written.
  using Object = std::vector<Member>;

  /// Whatever is nested deeper than this is read as null.
  static constexpr size_t kMaxDepth = 128;

  /// Nothing unless the whole text is valid.
  static std::optional<Json> Parse(std::string_view text);
  /// What can be read up to the first fault.
  static Json Salvage(std::string_view text);

  Json();
  Json(bool flag);
  Json(int number);
  Json(int64_t number);
  Json(double number);
  Json(const char* text);
  Json(std::string text);
  Json(Array items);
  Json(Object members);

  template <class Range>
  static Json ArrayOf(const Range& values) {
    return Array(values.begin(), values.end());
  }

  bool IsNull() const { return std::holds_alternative<std::monostate>(value); }
  bool IsNumber() const { return std::holds_alternative<int64_t>(value) || std::holds_alternative<double>(value); }
  bool IsString() const { return std::holds_alternative<std::string>(value); }
  bool IsArray() const { return std::holds_alternative<Array>(value); }
  bool IsObject() const { return std::holds_alternative<Object>(value); }

  /// A number that does not fit the type asked for is of another type.
  bool AsBool(bool fallback = false) const;
  int AsInt(int fallback = 0) const;
  int64_t AsInt64(int64_t fallback = 0) const;
  float AsFloat(float fallback = 0) const;
  std::string AsString(std::string fallback = {}) const;

  std::span<const Json> Items() const;
  std::span<const Member> Members() const;
  /// Of two members with one name, the last.
  const Json& operator[](std::string_view name) const;

  /// On one line, without blanks.
  std::string Dump() const;

  bool operator==(const Json& other) const;

 private:
  friend class JsonCodec;
  std::variant<std::monostate, bool, int64_t, double, std::string, Array, Object> value;
};

struct Json::Member {
  std::string name;
  Json value;

  bool operator==(const Member&) const = default;
};

}  // namespace engine

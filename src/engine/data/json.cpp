/*
 * Reads JSON text into a tree through the events of nlohmann's SAX parser, and writes a tree back
 * by visiting what each value holds. Values are put into their container as soon as they are read,
 * so the tree is usable at any moment: `Parse` discards it when the text proves invalid, while
 * `Salvage` keeps what came before the fault. The accessors look at the type held and fall back
 * instead of converting.
 */
#include "engine/data/json.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace engine {

/// Builds a `Json` from the parser's events, so that neither depth nor damage costs what was read before.
class JsonCodec final : nlohmann::json_sax<nlohmann::json> {
 public:
  bool Read(std::string_view text) { return nlohmann::json::sax_parse(text, static_cast<json_sax*>(this)); }

  static void Write(const Json& json, std::string& out) {
    std::visit([&](const auto& value) { WriteValue(value, out); }, json.value);
  }

  Json result;

 private:
  template <class Scalar>
  static void WriteValue(const Scalar& scalar, std::string& out) {
    // The library does the escaping. Broken UTF-8 is replaced where the default would throw, and a
    // number that is not finite is written as null.
    out += nlohmann::json(scalar).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }
  static void WriteValue(std::monostate, std::string& out) { out += "null"; }
  static void WriteValue(const Json::Array& items, std::string& out) {
    out += '[';
    for (const Json& item : items) {
      // Comparing addresses with the first element tells whether a comma is due.
      if (&item != items.data()) out += ',';
      Write(item, out);
    }
    out += ']';
  }
  static void WriteValue(const Json::Object& members, std::string& out) {
    out += '{';
    for (const Json::Member& member : members) {
      if (&member != members.data()) out += ',';
      WriteValue(member.name, out);
      out += ':';
      Write(member.value, out);
    }
    out += '}';
  }

  // Puts a value where the parser stands: at the root, at the end of the innermost array, or under
  // the last key read. `Open` keeps the address of the returned element to fill it further.
  Json& Place(Json value) {
    if (open.empty()) return result = std::move(value);
    if (auto* items = std::get_if<Json::Array>(&open.back()->value)) return items->emplace_back(std::move(value));
    auto& members = std::get<Json::Object>(open.back()->value);
    members.push_back({nextName, std::move(value)});
    return members.back().value;
  }
  bool Add(Json value) {
    if (skippedDepth == 0) Place(std::move(value));
    return true;
  }
  bool Open(Json container) {
    // With 128 containers open, the next one is placed as null and `skippedDepth` becomes 1. From
    // then on `Add` drops values, and deeper containers only raise the count, so that each end
    // event is matched with its start.
    if (open.size() < Json::kMaxDepth) {
      open.push_back(&Place(std::move(container)));
    } else {
      Add({});
      ++skippedDepth;
    }
    return true;
  }
  bool Close() {
    if (skippedDepth > 0) {
      --skippedDepth;
    } else {
      // The container already sits in its parent, so only the pointer goes.
      open.pop_back();
    }
    return true;
  }

  bool null() override { return Add({}); }
  bool boolean(bool flag) override { return Add(flag); }
  bool number_integer(int64_t number) override { return Add(number); }
  bool number_unsigned(uint64_t number) override {
    // Numbers without a minus sign arrive here. One above the `int64_t` range, such as
    // 9223372036854775808, is kept as a double and loses precision.
    return std::in_range<int64_t>(number) ? Add(static_cast<int64_t>(number)) : Add(static_cast<double>(number));
  }
  bool number_float(double number, const std::string&) override { return Add(number); }
  bool string(std::string& text) override { return Add(std::move(text)); }
  bool binary(binary_t&) override { return false; }
  bool start_object(size_t) override { return Open(Json::Object{}); }
  bool key(std::string& name) override {
    nextName = std::move(name);
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(size_t) override { return Open(Json::Array{}); }
  bool end_array() override { return Close(); }
  bool parse_error(size_t, const std::string&, const nlohmann::json::exception&) override { return false; }

  /// Outermost first. Only the innermost grows, so none of them moves.
  std::vector<Json*> open;
  // How many containers are open beyond the depth limit; while it is not zero, nothing is placed.
  size_t skippedDepth = 0;
  std::string nextName;
};

std::optional<Json> Json::Parse(std::string_view text) {
  JsonCodec codec;
  return codec.Read(text) ? std::optional(std::move(codec.result)) : std::nullopt;
}

Json Json::Salvage(std::string_view text) {
  // The whole text is tried first, so that a valid text ending in a number, such as "12", is not
  // trimmed below.
  if (auto whole = Parse(text)) return std::move(*whole);
  // A number that was cut off, by the end or by a zeroed block, would read as a smaller one.
  text = text.substr(0, text.find('\0'));
  JsonCodec codec;
  // {"level":3,"score":12 is cut back to end at the last colon, so `level` stays 3 and `score` is
  // left out. Text made up of such characters alone becomes empty, and the result is null.
  codec.Read(text.substr(0, text.find_last_not_of("0123456789.+-") + 1));
  return std::move(codec.result);
}

Json::Json() = default;
Json::Json(bool flag) : value(flag) {}
Json::Json(int number) : value(int64_t{number}) {}
Json::Json(int64_t number) : value(number) {}
Json::Json(double number) : value(number) {}
Json::Json(const char* text) : value(std::string(text)) {}
Json::Json(std::string text) : value(std::move(text)) {}
Json::Json(Array items) : value(std::move(items)) {}
Json::Json(Object members) : value(std::move(members)) {}

bool Json::AsBool(bool fallback) const {
  const auto* flag = std::get_if<bool>(&value);
  return flag ? *flag : fallback;
}

// Numbers held as a double are not rounded: 3.0 gives the fallback, as does a whole number beyond
// `int`.
int Json::AsInt(int fallback) const {
  const int64_t number = AsInt64(fallback);
  return std::in_range<int>(number) ? static_cast<int>(number) : fallback;
}

int64_t Json::AsInt64(int64_t fallback) const {
  const auto* number = std::get_if<int64_t>(&value);
  return number ? *number : fallback;
}

float Json::AsFloat(float fallback) const {
  if (const auto* whole = std::get_if<int64_t>(&value)) return static_cast<float>(*whole);
  const auto* number = std::get_if<double>(&value);
  // Converting a double beyond the range of `float` is undefined, so it is tested first. NaN fails
  // the comparison too and gives the fallback.
  return number && std::abs(*number) <= std::numeric_limits<float>::max() ? static_cast<float>(*number) : fallback;
}

std::string Json::AsString(std::string fallback) const {
  const auto* text = std::get_if<std::string>(&value);
  return text ? *text : fallback;
}

std::span<const Json> Json::Items() const {
  const auto* items = std::get_if<Array>(&value);
  return items ? *items : std::span<const Json>();
}

std::span<const Json::Member> Json::Members() const {
  const auto* members = std::get_if<Object>(&value);
  return members ? *members : std::span<const Member>();
}

const Json& Json::operator[](std::string_view name) const {
  // Shared by all failed lookups, so the reference stays valid and lookups can be chained through
  // absent members.
  static const Json missing;
  const auto members = Members();
  const auto found = std::ranges::find(members.rbegin(), members.rend(), name, &Member::name);
  return found != members.rend() ? found->value : missing;
}

std::string Json::Dump() const {
  std::string text;
  JsonCodec::Write(*this, text);
  return text;
}

bool Json::operator==(const Json& other) const = default;

}  // namespace engine

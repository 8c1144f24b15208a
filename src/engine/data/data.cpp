/*
 * Holds content as a tree of values that each carry the file and line they count as written at, so
 * that a failed reading can name its place. Copies share one immutable storage; a default-made
 * value has none and reads as null. The conversions and lookups rest on `Text`, `Items` and
 * `Entries`, which settle what each kind may be read as, and `Merge` builds a new map from two
 * without touching either.
 */
#include "engine/data/data.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <variant>

#include "engine/base/error.h"

namespace engine {
namespace {

// Succeeds only if the number takes up the whole text: "12" passes, while "12px", " 12" and "+12"
// fail, as does a number out of the type's range.
template <class Number>
bool Parse(std::string_view text, Number& number) {
  const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), number);
  return problem == std::errc() && end == text.data() + text.size();
}

}  // namespace

struct Data::Value {
  std::shared_ptr<const std::string> file;
  int line = 0;
  std::variant<std::monostate, std::string, std::vector<Data>, std::vector<Entry>> held;

  template <class Held>
  static Data Make(Held held, const Data& place) {
    Data data;
    data.value = std::make_shared<Value>(place.value ? place.value->file : nullptr, place.Line(), std::move(held));
    return data;
  }
};

Data Data::Null(const Data& place) { return Value::Make(std::monostate(), place); }
Data Data::Scalar(std::string text, const Data& place) { return Value::Make(std::move(text), place); }
Data Data::List(std::vector<Data> items, const Data& place) { return Value::Make(std::move(items), place); }
Data Data::Map(std::vector<Entry> entries, const Data& place) { return Value::Make(std::move(entries), place); }

Data Data::Place(std::shared_ptr<const std::string> file, int line) {
  Data data;
  // With `held` left at its first alternative, this is a null that knows its position.
  data.value = std::make_shared<Value>(std::move(file), line);
  return data;
}

bool Data::IsNull() const { return !value || std::holds_alternative<std::monostate>(value->held); }
bool Data::IsScalar() const { return value && std::holds_alternative<std::string>(value->held); }
bool Data::IsList() const { return value && std::holds_alternative<std::vector<Data>>(value->held); }
bool Data::IsMap() const { return value && std::holds_alternative<std::vector<Entry>>(value->held); }

const std::string& Data::Text() const {
  if (!IsScalar()) Fail("a single value is expected here");
  return std::get<std::string>(value->held);
}

bool Data::AsBool() const {
  if (Text() != "true" && Text() != "false") Fail(fmt::format("\"{}\" is neither true nor false", Text()));
  return Text() == "true";
}

int Data::AsInt() const {
  int number = 0;
  if (!Parse(Text(), number)) Fail(fmt::format("\"{}\" is not a whole number", Text()));
  return number;
}

float Data::AsFloat() const {
  float number = 0;
  // `from_chars` also reads "inf" and "nan", which the test for finite numbers turns away.
  if (!Parse(Text(), number) || !std::isfinite(number)) Fail(fmt::format("\"{}\" is not a number", Text()));
  return number;
}

std::span<const Data> Data::Items() const {
  if (IsNull()) return {};
  if (IsList()) return std::get<std::vector<Data>>(value->held);
  // The span points at this very object, so it must not outlive it, even where a copy does.
  return {this, 1};
}

std::span<const Data::Entry> Data::Entries() const {
  if (IsNull()) return {};
  if (!IsMap()) Fail(IsScalar() ? fmt::format("a map is expected, not \"{}\"", Text()) : "a map is expected here");
  return std::get<std::vector<Entry>>(value->held);
}

// The pointer leads into the map's shared storage and lasts as long as some copy of the map does.
// Null has no entries, so nothing is found in it; a scalar or a list fails.
const Data* Data::Find(std::string_view key) const {
  for (const Entry& entry : Entries()) {
    if (entry.key.Text() == key) return &entry.value;
  }
  return nullptr;
}

const Data& Data::operator[](std::string_view key) const {
  const Data* found = Find(key);
  if (!found) Fail(fmt::format("\"{}\" is missing", key));
  return *found;
}

void Data::AllowOnly(std::initializer_list<std::string_view> keys) const {
  for (const Entry& entry : Entries()) {
    if (std::ranges::find(keys, entry.key.Text()) != keys.end()) continue;
    entry.key.Fail(fmt::format("unknown key \"{}\" (known: {})", entry.key.Text(), fmt::join(keys, ", ")));
  }
}

const std::string& Data::File() const {
  static const std::string nowhere;
  return value && value->file ? *value->file : nowhere;
}

int Data::Line() const { return value ? value->line : 0; }

void Data::Fail(std::string_view problem) const {
  throw ContentError(fmt::format("{}:{}: {}", File(), Line(), problem));
}

// Goes through the keys of `over` in order. Laying {b+: [y], a: ~, c: 2} on {a: 1, b: [x]} gives
// {b: [x, y], c: 2}.
Data Merge(const Data& base, const Data& over) {
  if (!over.IsMap()) return over;
  std::vector<Data::Entry> merged;
  // A base that is not a map counts as an empty one, so a map laid on a scalar replaces it.
  if (base.IsMap()) merged.assign(base.Entries().begin(), base.Entries().end());

  for (const auto& [key, value] : over.Entries()) {
    const bool appends = key.Text().ends_with('+');
    const std::string name = key.Text().substr(0, key.Text().size() - appends);
    auto entry = std::ranges::find_if(merged, [&](const Data::Entry& other) { return other.key.Text() == name; });
    // A new key starts as null, which lists no items, so `key+` also works where the base has no
    // such list. The iterator is taken from `insert` because growing the vector invalidates the
    // old one.
    if (entry == merged.end()) entry = merged.insert(entry, {Data::Scalar(name, key), {}});

    if (value.IsNull()) {
      merged.erase(entry);
    } else if (appends) {
      std::vector<Data> items(entry->value.Items().begin(), entry->value.Items().end());
      items.insert(items.end(), value.Items().begin(), value.Items().end());
      entry->value = Data::List(std::move(items), value);
    } else {
      entry->value = Merge(entry->value, value);
    }
  }
  return Data::Map(std::move(merged), over);
}

}  // namespace engine

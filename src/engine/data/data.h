#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/error.h"

namespace engine {

/// One value of a content file: nothing (`~`), a scalar, a list or an ordered map. It remembers where it was written.
/// Immutable and cheap to copy. Asking for the wrong kind throws a `ContentError`.
class Data {
 public:
  struct Entry;

  Data() = default;

  /// New values that count as written where `place` was.
  static Data Null(const Data& place);
  static Data Scalar(std::string text, const Data& place);
  static Data List(std::vector<Data> items, const Data& place);
  static Data Map(std::vector<Entry> entries, const Data& place);
  static Data Place(std::shared_ptr<const std::string> file, int line);

  bool IsNull() const;
  bool IsScalar() const;
  bool IsList() const;
  bool IsMap() const;

  const std::string& Text() const;
  bool AsBool() const;
  int AsInt() const;
  float AsFloat() const;

  /// A list's items. Any other value is a list of itself, and nothing is an empty list.
  std::span<const Data> Items() const;
  /// A map's entries in the order written; nothing is an empty map.
  std::span<const Entry> Entries() const;
  const Data* Find(std::string_view key) const;
  const Data& operator[](std::string_view key) const;
  /// Rejects a map with any other key.
  void AllowOnly(std::initializer_list<std::string_view> keys) const;

  const std::string& File() const;
  int Line() const;
  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  struct Value;
  std::shared_ptr<const Value> value;
};

struct Data::Entry {
  Data key;
  Data value;
};

/// Runs `work`, and turns an exception that has no file and line into one about `subject` at `place`.
template <class Work>
void ReportAt(const Data& place, const std::string& subject, Work&& work) {
  try {
    work();
  } catch (const ContentError&) {
    throw;
  } catch (const std::exception& error) {
    place.Fail(subject + ": " + error.what());
  }
}

/// Strict: a repeated key, a key without a value, an anchor or a tag is a `ContentError`. Safe on any thread.
Data ParseYaml(std::string_view text, std::string file);

/// `over` laid on `base`: maps merge key by key, `key+` appends to a list, `~` removes, anything else replaces.
Data Merge(const Data& base, const Data& over);

}  // namespace engine

/*
 * Answers lookups by dotted path from a single tree, which is read from the shipped file on first
 * use. `Override` parses, checks against the present tree and merges, and assigns last, so a throw
 * on the way leaves the tree as it was.
 */
#include "engine/data/settings.h"

#include <charconv>

#include "engine/content/content.h"

namespace engine {
namespace {

bool IsNumber(const std::string& text) {
  float number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size();
}

/// Rejects now, by the looks of the shipped value, what would otherwise fail only when some service reads it.
void CheckOverride(const Data& shipped, const Data& value) {
  if (shipped.IsMap()) {
    for (const auto& [key, inner] : value.Entries()) {
      const Data* known = shipped.Find(key.Text());
      // A key must match a shipped one exactly, so the `key+` form of `Merge` is turned away here.
      if (!known) key.Fail(fmt::format("unknown setting \"{}\"", key.Text()));
      if (inner.IsNull()) key.Fail(fmt::format("the setting \"{}\" needs a value", key.Text()));
      CheckOverride(*known, inner);
    }
  } else if (shipped.IsList()) {
    // An empty shipped list gives no model for its items, so anything passes. Otherwise the first
    // item is the model for each new one.
    if (shipped.Items().empty()) return;
    for (const Data& item : value.Items()) CheckOverride(shipped.Items().front(), item);
  } else if (shipped.Text() == "true" || shipped.Text() == "false") {
    value.AsBool();
  } else if (IsNumber(shipped.Text())) {
    value.AsFloat();
  } else {
    value.Text();
  }
}

}  // namespace

Settings::Settings(const SettingsFile& file) {
  if (!file.name.empty()) Override(file.text, file.name);
}

Data Settings::At(std::string_view path) {
  Data value = Get().Values();
  // For "links.rating", `end` is 5 and then 12, and `start` becomes 6 and then 13, which ends the
  // loop. An empty path gives the whole tree.
  for (size_t start = 0; start < path.size();) {
    const size_t end = std::min(path.find('.', start), path.size());
    value = Data(value[path.substr(start, end - start)]);
    start = end + 1;
  }
  return value;
}

void Settings::Override(std::string_view yaml, std::string fileName) {
  const Data over = ParseYaml(yaml, std::move(fileName));
  if (over.IsNull()) return;
  CheckOverride(Get().Values(), over);
  Get().values = Merge(Get().Values(), over);
}

const Data& Settings::Values() {
  if (!values) values = Content::ReadYaml("config/settings.yaml");
  return *values;
}

}  // namespace engine

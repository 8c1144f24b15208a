#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/base/enum_names.h"
#include "engine/base/module.h"
#include "engine/data/data.h"
#include "engine/ports/platform.h"

namespace engine {

enum class ContentKind { Object, Drawing, Rig, Text, Sound, Font };
ENUM_NAMES(ContentKind, Object, Drawing, Rig, Text, Sound, Font)

/// The baked content, by name. Safe on any thread.
///
/// The bake lists every name in `index.txt`, one "Kind name path" to a line. The path is the file that defines the
/// name, in the folder of its source: a drawing is known without ".svg", and its path is that of its baked description.
class Content : public Module<Content> {
 public:
  struct Entry {
    std::string name;
    std::string path;
  };

  explicit Content(const ContentFiles& files);
  /// Lists one more name. Not while anything is loading.
  void Add(ContentKind kind, const Entry& entry) { index[kind].emplace(entry.name, entry); }

  /// The nearest match as seen from the file `from` (see content/FORMAT.md), or null. Throws when two are as near.
  static const Entry* Find(ContentKind kind, std::string_view name, std::string_view from = {});
  /// The same for a name written in content; reports an unknown one at its line.
  static const Entry& Named(ContentKind kind, const Data& name);
  static std::vector<Entry> All(ContentKind kind);

  /// Throws a `ContentError` when the file is missing.
  static std::string ReadFile(const std::string& path);
  /// Parsed once and kept.
  static Data ReadYaml(const std::string& path);
  /// The file that a value names, beside the one that it is written in or from the top of the content.
  static Data Include(const Data& name);
  /// What stands under a top-level name of a scene or texts file.
  static Data Definition(const Entry& entry) { return ReadYaml(entry.path)[entry.name]; }

  /// One `T(path)` for a path, for as long as anybody holds it.
  template <class T>
  static std::shared_ptr<const T> Shared(const std::string& path) {
    if (auto held = Get().Recall(typeid(T), path, nullptr)) return std::static_pointer_cast<const T>(held);
    return std::static_pointer_cast<const T>(Get().Recall(typeid(T), path, std::make_shared<const T>(path)));
  }

 private:
  /// What is held under that key; `fresh` takes the place if nothing is.
  std::shared_ptr<const void> Recall(std::type_index type, const std::string& path, std::shared_ptr<const void> fresh);

  const ContentFiles& files;
  std::map<ContentKind, std::multimap<std::string, Entry, std::less<>>> index;
  std::mutex mutex;
  std::map<std::string, Data> parsed;
  std::map<std::pair<std::type_index, std::string>, std::weak_ptr<const void>> shared;
};

}  // namespace engine

/*
 * Finds which file defines a name and hands out what the files hold. The constructor fills `index`
 * from the list, and `Find` picks the nearest of several entries with one name. Parsed files and
 * shared objects are kept in maps guarded by `mutex`, whereas `index` is read without a lock and
 * must not change during lookups.
 */
#include "engine/content/content.h"

#include <fmt/format.h>

namespace engine {
namespace {

// Keeps the slash; without one, `npos + 1` wraps to 0 and the folder is empty.
std::string_view FolderOf(std::string_view path) { return path.substr(0, path.rfind('/') + 1); }

/// Smaller is nearer.
int Distance(std::string_view path, std::string_view from) {
  // An empty `from` means no file, and must not match files at the top, whose folder is empty too.
  if (!from.empty() && FolderOf(path) == FolderOf(from)) return 0;
  return path.starts_with("locations/") ? 2 : 1;
}

std::string_view TakeUntil(std::string_view& text, char end) {
  const std::string_view taken = text.substr(0, text.find(end));
  // The last piece may have no `end` after it, so the step past it is clamped.
  text.remove_prefix(std::min(text.size(), taken.size() + 1));
  return taken;
}

}  // namespace

Content::Content(const ContentFiles& files) : files(files) {
  // `ReadFile` goes through `Get()`, which must already lead to this object here.
  const std::string list = ReadFile("index.txt");
  for (std::string_view rest = list; !rest.empty();) {
    std::string_view line = TakeUntil(rest, '\n');
    if (line.empty()) continue;
    const auto kind = EnumFromName<ContentKind>(TakeUntil(line, ' '));
    const std::string name(TakeUntil(line, ' '));
    // The path is all that is left of the line, so it may contain spaces, but a name may not.
    if (!kind || line.empty()) throw ContentError("index.txt: it is damaged; bake the content again");
    Add(*kind, {name, std::string(line)});
  }
}

const Content::Entry* Content::Find(ContentKind kind, std::string_view name, std::string_view from) {
  const auto names = Get().index.find(kind);
  if (names == Get().index.end()) return nullptr;
  if (kind == ContentKind::Drawing && name.ends_with(".svg")) name.remove_suffix(4);

  const Entry *best = nullptr, *rival = nullptr;
  for (auto [match, end] = names->second.equal_range(name); match != end; ++match) {
    const Entry& entry = match->second;
    // With distances 2, 2 and 1, the first is best, the second its rival, and the third takes over
    // and clears the rival. Only a tie for the nearest is an error.
    const int lead = best ? Distance(best->path, from) - Distance(entry.path, from) : 1;
    if (lead == 0) rival = &entry;
    if (lead > 0) best = &entry, rival = nullptr;
  }
  if (rival) throw Error(fmt::format("\"{}\" is defined in both {} and {}", name, best->path, rival->path));
  return best;
}

const Content::Entry& Content::Named(ContentKind kind, const Data& name) {
  const Entry* entry = nullptr;
  ReportAt(name, EnumName(kind), [&] { entry = Find(kind, name.Text(), name.File()); });
  if (!entry) name.Fail(fmt::format("there is no {} called \"{}\"", EnumName(kind), name.Text()));
  return *entry;
}

std::vector<Content::Entry> Content::All(ContentKind kind) {
  std::vector<Entry> entries;
  if (const auto names = Get().index.find(kind); names != Get().index.end()) {
    for (const auto& [name, entry] : names->second) entries.push_back(entry);
  }
  return entries;
}

std::string Content::ReadFile(const std::string& path) {
  auto bytes = Get().files.Read(path);
  if (!bytes) throw ContentError(path + ": the file is missing");
  return std::move(*bytes);
}

Data Content::ReadYaml(const std::string& path) {
  Content& content = Get();
  {
    const std::lock_guard lock(content.mutex);
    if (const auto known = content.parsed.find(path); known != content.parsed.end()) return known->second;
  }
  // Parsed without the lock, so other threads can go on. If two parse the same file, `emplace`
  // keeps the first result and both return it.
  const Data data = ParseYaml(ReadFile(path), path);
  const std::lock_guard lock(content.mutex);
  return content.parsed.emplace(path, data).first->second;
}

Data Content::Include(const Data& name) {
  // The folder of the naming file goes first, so a file there hides one of the same name at the
  // top.
  for (const std::string& path : {std::string(FolderOf(name.File())) + name.Text(), name.Text()}) {
    if (Get().files.Read(path)) return ReadYaml(path);
  }
  name.Fail(fmt::format("there is no file \"{}\"", name.Text()));
}

// A null `fresh` only asks. `Shared` builds its object between two calls, outside the lock, so a
// constructor may itself use `Content`; if another thread was faster, its object is returned and
// the fresh one dropped.
std::shared_ptr<const void> Content::Recall(std::type_index type, const std::string& path,
                                            std::shared_ptr<const void> fresh) {
  const std::lock_guard lock(mutex);
  std::weak_ptr<const void>& slot = shared[{type, path}];
  if (auto held = slot.lock()) return held;
  slot = fresh;
  return fresh;
}

}  // namespace engine

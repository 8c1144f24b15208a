/*
 * Reads the saved text with fallbacks and writes it back by version. `Load` tries the file, then
 * the good copy, then what `Json::Salvage` yields, and notes an unusable file in `damagedBytes` or
 * `isUnreadable`. The next `Write` sets that file aside before replacing it.
 */
#include "engine/save/prefs_file.h"

#include "engine/base/log.h"

namespace engine {
namespace {

std::optional<Json> ParseObject(const std::string& text) {
  std::optional<Json> json = Json::Parse(text);
  return json && json->IsObject() ? std::move(json) : std::nullopt;
}

}  // namespace

PrefsFile::Loaded PrefsFile::Load() {
  try {
    std::optional<std::string> text = storage.Read(kName);
    if (!text) return {};
    if (auto values = ParseObject(*text)) return {std::move(*values)};
    damagedBytes = std::move(text);
  } catch (const StorageError& error) {
    Log::Warning("{}", error.what());
    isUnreadable = true;
  }

  try {
    if (auto values = ParseObject(storage.Read(kGoodCopy).value_or(""))) {
      Log::Warning("{} is damaged: going on from its last good copy", kName);
      return {std::move(*values), true};
    }
  } catch (const StorageError& error) {
    Log::Warning("{}", error.what());
  }
  Log::Warning("{} is damaged and has no good copy: keeping what can be read", kName);
  return {Json::Salvage(damagedBytes.value_or("")), true};
}

void PrefsFile::Write(uint64_t version, const std::string& text) {
  const std::lock_guard lock(mutex);
  // With 7 saved, a late write of 5 stops here instead of undoing newer changes.
  if (version <= savedVersion) return;

  if (isUnreadable) storage.Rename(kName, kDamaged);
  // Copied where that can be done: a power cut just after a move would look like a new installation.
  if (damagedBytes) storage.Replace(kDamaged, *damagedBytes);
  // Reached only if the calls above did not throw, so a failed attempt to keep the damaged file is
  // repeated.
  isUnreadable = false;
  damagedBytes.reset();

  storage.Replace(kName, text);
  // If this throws, `savedVersion` stays behind and the next try writes both files again.
  storage.Replace(kGoodCopy, text);
  savedVersion = version;
}

}  // namespace engine

/*
 * Keeps keyed numbers and strings in memory and gets them to disk without holding up the frame. A
 * change raises `version`; `Commit` compares that with the version `PrefsFile` last wrote and
 * hands a snapshot of the text to a job. Waiters carry the version they need, and a later `Commit`
 * releases them.
 */
#include "engine/save/prefs.h"

#include "engine/app/jobs.h"
#include "engine/save/prefs_file.h"
#include "engine/time/time.h"

namespace engine {
namespace {

constexpr double kRetrySeconds = 1;

}  // namespace

Prefs::Prefs(Storage& storage) : file(std::make_shared<PrefsFile>(storage)) {
  const PrefsFile::Loaded loaded = file->Load();
  for (const auto& [key, value] : loaded.values.Members()) {
    if (value.IsNumber() || value.IsString()) values[key] = value;
  }
  // Both versions start at 0, so this one step makes the first `Commit` write the recovered values
  // back.
  if (loaded.recovered) ++version;
}

int Prefs::GetInt(std::string_view key, int fallback) { return Get().Find(key).AsInt(fallback); }

float Prefs::GetFloat(std::string_view key, float fallback) { return Get().Find(key).AsFloat(fallback); }

std::string Prefs::GetString(std::string_view key, std::string fallback) {
  return Get().Find(key).AsString(std::move(fallback));
}

bool Prefs::HasKey(std::string_view key) { return Get().values.contains(key); }

// `erase` gives 0 or 1, so deleting an absent key causes no write.
void Prefs::DeleteKey(std::string_view key) { Get().version += Get().values.erase(std::string(key)); }

void Prefs::DeleteAll() {
  Get().values.clear();
  ++Get().version;
}

bool Prefs::SaveNow() {
  Prefs& self = Get();
  try {
    // Blocks while a job is writing, since `Write` holds its lock through the disk work. It does
    // not wait for `retryAt`.
    self.file->Write(self.version, self.Text());
  } catch (const StorageError& error) {
    self.NoteFailure(error.what());
    return false;
  }
  return true;
}

void Prefs::WhenSaved(Action action) { Get().waiters.push_back({Get().version, std::move(action)}); }

void Prefs::Commit() {
  const uint64_t saved = file->SavedVersion();
  // `version` never falls, so the waiters stand in order and the first unmet one ends the loop.
  while (!waiters.empty() && waiters.front().version <= saved) {
    Jobs::Post(waiters.front().action);
    waiters.erase(waiters.begin());
  }

  if (version == saved || writing || (IsFailing() && Time::RealNow() < retryAt)) return;
  writing = true;
  // The job gets copies and a share of `file`, so it never reads the map while `Set` changes it.
  Jobs::Run([file = file, version = version, text = Text()] { file->Write(version, text); },
            [](const std::string& error) {
              Get().writing = false;
              if (!error.empty()) Get().NoteFailure(error);
            });
}

void Prefs::Set(std::string_view key, Json value) {
  if (Find(key) == value) return;
  values.insert_or_assign(std::string(key), std::move(value));
  ++version;
}

const Json& Prefs::Find(std::string_view key) const {
  static const Json absent;
  const auto found = values.find(key);
  return found != values.end() ? found->second : absent;
}

std::string Prefs::Text() const {
  Json::Object members;
  for (const auto& [key, value] : values) members.push_back({key, value});
  return Json(std::move(members)).Dump() + '\n';
}

void Prefs::NoteFailure(std::string_view error) {
  if (!IsFailing()) Log::Error("Progress could not be saved, and will be tried again: {}", error);
  // Takes the current version, not the one that failed: if 5 fails while `version` is 7, the
  // failure lasts until 7 is saved.
  failedVersion = version;
  retryAt = Time::RealNow() + kRetrySeconds;
}

bool Prefs::IsFailing() const { return failedVersion > file->SavedVersion(); }

}  // namespace engine

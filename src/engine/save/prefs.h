#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/module.h"
#include "engine/data/json.h"

namespace engine {

class PrefsFile;
class Storage;

/// The saved progress: numbers and strings by key. Nobody needs to flush it. All the changes of a frame go to disk
/// together or not at all, off the main thread; a write that fails is logged and tried again.
class Prefs : public Module<Prefs> {
 public:
  explicit Prefs(Storage& storage);

  /// A value of another type reads as absent.
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string fallback = {});
  static bool HasKey(std::string_view key);

  static void SetInt(std::string_view key, int value) { Get().Set(key, value); }
  static void SetFloat(std::string_view key, float value) { Get().Set(key, value); }
  static void SetString(std::string_view key, std::string value) { Get().Set(key, std::move(value)); }
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  /// Waits for the disk, and tells whether everything is on it.
  static bool SaveNow();
  /// Runs `action` in a later frame, once every change made so far is on disk.
  static void WhenSaved(Action action);

  /// For the frame loop: starts writing what has changed.
  void Commit();

 private:
  struct Waiter {
    uint64_t version;
    Action action;
  };

  void Set(std::string_view key, Json value);
  const Json& Find(std::string_view key) const;
  std::string Text() const;
  /// Logs only the first of a run of failures.
  void NoteFailure(std::string_view error);
  bool IsFailing() const;

  std::shared_ptr<PrefsFile> file;  ///< Shared with the worker that writes it.
  std::map<std::string, Json, std::less<>> values;
  uint64_t version = 0;  ///< Counts the changes.
  std::vector<Waiter> waiters;
  bool writing = false;
  uint64_t failedVersion = 0;
  double retryAt = 0;
};

}  // namespace engine

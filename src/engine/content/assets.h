#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/content/instantiate.h"
#include "engine/time/waits.h"

namespace engine {

/// A template on its way from the disk, with its pictures. Copies share the load; what it loaded is released when the
/// last copy and the last instance are gone. `co_await` waits until it is done, which is never in the same frame.
///
/// It is done when every picture is decoded and those of the objects active from the start are on the graphics
/// device. The others follow in later frames while a copy is held; one drawn before then goes up at once.
class AssetLoad {
 public:
  struct State;

  AssetLoad() = default;
  explicit AssetLoad(std::shared_ptr<State> state) : state(std::move(state)) {}

  bool IsDone() const;
  /// 0 to 1.
  float Progress() const;
  /// Empty unless the load failed.
  const std::string& Error() const;
  const Template& Result() const;
  void Release() { state.reset(); }

  auto operator co_await() const {
    return Until([load = *this] { return load.IsDone(); });
  }

 private:
  std::shared_ptr<State> state;
};

/// Templates by key: the key is a top-level name of a scene file.
class Assets : public Module<Assets> {
 public:
  /// Reads and decodes off the main thread.
  static AssetLoad Load(const std::string& key);
  /// The same for a template that is expanded already, such as a field's: only its pictures are decoded.
  static AssetLoad Prepare(const Template& source);

  /// Answers in a later frame with the bytes still to be downloaded, which is 0 for everything that ships with the game
  /// and nothing for an unknown key.
  static void DownloadSize(const std::string& key, Callback<std::optional<int64_t>> answer);

  /// Stands between the game and its content, to try what a missing or undownloaded asset does.
  struct Faults {
    std::vector<std::string> missing;
    std::vector<std::string> notDownloaded;
  } faults;
};

}  // namespace engine

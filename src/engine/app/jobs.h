#pragma once

#include <functional>
#include <memory>

#include "engine/base/callback.h"
#include "engine/base/module.h"
#include "engine/ports/platform.h"

namespace engine {

/// Work off the main thread, and completions on it. A completion is never delivered inline.
class Jobs : public Module<Jobs> {
 public:
  explicit Jobs(Workers& workers);
  ~Jobs();

  /// `work` runs on a worker, so it must not touch objects or the log. `done` runs at the start of a later frame, with
  /// the message of what `work` threw, or an empty one.
  static void Run(std::function<void()> work, Callback<const std::string&> done);

  /// Runs `action` at the start of the next frame.
  static void Post(Action action);

  void Deliver();

 private:
  struct Job;

  Workers& workers;
  std::vector<std::shared_ptr<Job>> jobs;
};

}  // namespace engine

#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/ports/platform.h"

namespace platform {

/// Work is started in the order given, and must not throw.
class ThreadPool : public engine::Workers {
 public:
  ThreadPool();

  void Run(std::function<void()> work) override;
  void Drain() override;

 private:
  void Serve(std::stop_token stop);

  std::mutex mutex;
  std::condition_variable_any hasWork;
  std::condition_variable isIdle;
  std::deque<std::function<void()>> queue;
  int running = 0;
  /// Last, so that they have ended before the rest goes.
  std::vector<std::jthread> threads;
};

}  // namespace platform

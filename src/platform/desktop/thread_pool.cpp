#include "platform/desktop/thread_pool.h"

#include <malloc.h>

#include <algorithm>

namespace platform {

ThreadPool::ThreadPool() {
  // Left to itself, the allocator would keep the memory of decoded pictures for good, a share for each worker.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
  // At least two, so that waiting for the disk holds up no picture.
  const int count = std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 2, 6);
  for (int i = 0; i < count; ++i) threads.emplace_back([this](std::stop_token stop) { Serve(stop); });
}

void ThreadPool::Run(std::function<void()> work) {
  const std::lock_guard lock(mutex);
  queue.push_back(std::move(work));
  hasWork.notify_one();
}

void ThreadPool::Drain() {
  std::unique_lock lock(mutex);
  isIdle.wait(lock, [this] { return queue.empty() && running == 0; });
}

void ThreadPool::Serve(std::stop_token stop) {
  std::unique_lock lock(mutex);
  while (hasWork.wait(lock, stop, [this] { return !queue.empty(); }) && !stop.stop_requested()) {
    std::function<void()> work = std::move(queue.front());
    queue.pop_front();
    ++running;
    lock.unlock();
    work();
    work = nullptr;
    lock.lock();
    --running;
    isIdle.notify_all();
  }
}

}  // namespace platform

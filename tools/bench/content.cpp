// The baked game: how long a bake of all its content takes from nothing, on at most eight cores, and how much it
// weighs, which is what a phone downloads before the first start.

#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "bench.h"

namespace bench {

MEASUREMENT(content) {
  namespace fs = std::filesystem;
  const fs::path work = fs::temp_directory_path() / fmt::format("dalvo-bake-{}", getpid());
  fs::remove_all(work);
  fs::create_directories(work);
  const std::string target = (work / "content").string(), cache = (work / "cache").string();

  constexpr int kCores = 8;
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    for (int core = 0; core < kCores; ++core) CPU_SET(core, &cores);
    sched_setaffinity(0, sizeof cores, &cores);
    // Its own cache, empty, in place of the build's; its progress goes where the bench's notes go, not among figures.
    unsetenv("DALVO_BAKE_CACHE");
    dup2(STDERR_FILENO, STDOUT_FILENO);
    execl(BAKE_PROGRAM, BAKE_PROGRAM, target.c_str(), cache.c_str(), CONTENT_ROOT, static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  const bool baked = child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  double bytes = 0;
  if (baked) {
    for (const auto& entry : fs::recursive_directory_iterator(target)) {
      if (entry.is_regular_file()) bytes += static_cast<double>(entry.file_size());
    }
  }
  fs::remove_all(work);
  if (!baked) return fmt::print(stderr, "The bake failed\n"), std::exit(EXIT_FAILURE);
  Report("bake_s", seconds);
  Report("content_mb", bytes / (1024 * 1024));
}

}  // namespace bench

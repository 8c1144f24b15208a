// From starting the game to its first picture, against a program that only opens a window and clears it.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "bench.h"
#include "platform/desktop/desktop_platform.h"

namespace bench {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// An odd number, so that the median is the time of one real run.
constexpr int kRuns = 9;
constexpr auto kPatience = 10s;
// The bare window gets this text as an argument and writes it to its log, so that both programs
// are timed by the same sign.
constexpr std::string_view kSign = platform::DesktopPlatform::kFirstPictureLine;

/// Runs a program until the sign appears in `log`, and then ends it.
double MillisecondsToPicture(std::vector<std::string> command, const fs::path& log) {
  // The previous run's log still holds the sign and would end the wait at once.
  fs::remove(log);
  // These pointers lead into the strings of `command`, which must stay unchanged until the program
  // is started.
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  // With no sound card, the sound library has much to say at each start.
  posix_spawn_file_actions_t quietly;
  posix_spawn_file_actions_init(&quietly);
  posix_spawn_file_actions_addopen(&quietly, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

  pid_t child = 0;
  bool shown = false;
  const double time = Milliseconds([&] {
    engine::Require(posix_spawn(&child, arguments[0], &quietly, nullptr, arguments.data(), environ) == 0,
                    "Cannot start " + command[0]);
    for (const auto end = std::chrono::steady_clock::now() + kPatience;
         !shown && std::chrono::steady_clock::now() < end;) {
      std::this_thread::sleep_for(500us);
      // A log that does not exist yet counts as an empty one.
      shown = platform::ReadWholeFile(log).value_or("").find(kSign) != std::string::npos;
    }
  });
  posix_spawn_file_actions_destroy(&quietly);
  // Ending and reaping the program comes before the check, so that a run without a picture leaves
  // no process behind.
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  engine::Require(shown, command[0] + " showed no picture");
  return time;
}

}  // namespace

MEASUREMENT(first_frame) {
  // Without a display SDL draws offscreen, but a driver that is already set in the environment
  // stays.
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", false);
  std::string scratch = fs::temp_directory_path() / "dalvo-bench-XXXXXX";
  // Writes the folder's real name over the X's in `scratch`, so the paths below can only be built
  // after it.
  engine::Require(mkdtemp(scratch.data()), "Cannot make a temporary folder");
  const fs::path programs = platform::ProgramFolder(), log = scratch + "/dalvo.log",
                 settings = scratch + "/offline.yaml";
  // The stream is a temporary, so the file is complete and closed before the game starts.
  std::ofstream(settings)
      << "probe_urls: [\"http://127.0.0.1:9/\", \"http://127.0.0.1:9/\", \"http://127.0.0.1:9/\"]\n";

  std::vector<double> game, bare;
  // The two programs take turns, so that a slow spell of the machine falls on both.
  for (int run = 0; run < kRuns; ++run) {
    game.push_back(MillisecondsToPicture({programs / "dalvo", "--data-dir", scratch, "--settings", settings}, log));
    bare.push_back(MillisecondsToPicture({programs / "bare_window", log, std::string(kSign)}, log));
  }
  fs::remove_all(scratch);

  Report("first_frame_ms", Median(game));
  Report("first_frame_bare_ms", Median(bare));
  Report("first_frame_ratio", Median(game) / Median(bare));
}

}  // namespace bench

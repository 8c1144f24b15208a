/*
 * Reads the command line, then plays the game or prints the help, the version or the problem. A
 * bad command line exits with 2, an exception during play with EXIT_FAILURE.
 */
#include <iostream>

#include "engine/scene/world.h"
#include "game/startup/start.h"
#include "platform/desktop/desktop_platform.h"
#include "platform/services/services.h"

namespace {

using platform::CommandLine;

constexpr const char* kTitle = "Dalvo and the Sheriff";
constexpr int kExitUsage = 2;

// The try spans the whole body, so failures in building the desktop or the engine are reported
// too.
int Play(const CommandLine& commandLine) try {
  // Built before the engine, which takes its ports, and destroyed after it.
  platform::DesktopPlatform desktop(commandLine, kTitle);
  engine::Engine engine(desktop.Ports());
  platform::BindServices(engine::World::AppServices(), desktop.LogFolder());
  game::Start();
  desktop.Run(engine);
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
  const CommandLine commandLine = CommandLine::Parse({argv + 1, argv + argc});
  switch (commandLine.wish) {
    case CommandLine::Wish::Play:
      return Play(commandLine);
    case CommandLine::Wish::Help:
      std::cout << CommandLine::kUsage;
      return EXIT_SUCCESS;
    case CommandLine::Wish::Version:
      std::cout << kTitle << ' ' << DALVO_VERSION << '\n';
      return EXIT_SUCCESS;
    case CommandLine::Wish::Unclear:
      std::cerr << commandLine.problem << '\n' << CommandLine::kUsage;
      return kExitUsage;
  }
}

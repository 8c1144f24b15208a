/*
 * Runs a program to its end, with no input and with its output and errors gathered in one
 * temporary file. A file, unlike a pipe, cannot fill up and block the program while this waits for
 * it.
 */
#include "bake/sound/command.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bake/files.h"
#include "engine/base/error.h"

namespace bake {

std::string RunCommand(std::vector<std::string> words) {
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  // The argument list has to end with a null pointer.
  arguments.push_back(nullptr);

  const ScratchFolder scratch;
  const std::filesystem::path log = scratch / "output";
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT, 0600);
  // Must follow the opening of the log, since it copies whatever standard output is by then.
  posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
  pid_t child = 0;
  const int problem = posix_spawnp(&child, arguments[0], &files, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  engine::Require(problem == 0, words[0] + " is not installed");

  int status = 0;
  const bool succeeded = waitpid(child, &status, 0) == child && status == 0;
  // Read before the check, so that a failure can quote it.
  std::string output = ReadFile(log);
  engine::Require(succeeded, words[0] + " failed: " + output);
  return output;
}

}  // namespace bake

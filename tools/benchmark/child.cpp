/*
 * Starts a program with its standard output on a pipe, reads pairs of a name and a number until
 * the pipe closes, and returns them only if the program exits with status 0.
 */
#include "tools/benchmark/child.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <sstream>
#include <stdexcept>

#include "tools/benchmark/figures.h"

namespace benchmark {

Figures runChild(std::vector<std::string> command, const std::string& preload) {
  std::vector<char*> arguments;
  arguments.reserve(command.size() + 1);
  // These pointers reach into command, which must not change before the spawn.
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  setenv("LD_PRELOAD", preload.c_str(), 1);

  std::array<int, 2> ends{};
  if (pipe(ends.data()) != 0) throw std::runtime_error("cannot make a pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  Figures figures{{"launched", nowMs()}};
  pid_t child = 0;
  const int error = posix_spawn(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent must close its own copy of the write end, or read would wait forever instead of
  // reporting the end of the output.
  close(ends[1]);

  std::stringstream output;
  std::array<char, 256> buffer{};
  for (ssize_t count = 0; (count = read(ends[0], buffer.data(), buffer.size())) > 0;) {
    output.write(buffer.data(), count);
  }
  close(ends[0]);
  int status = 0;
  if (error != 0 || waitpid(child, &status, 0) != child || status != 0) {
    throw std::runtime_error(command[0] + " failed");
  }
  for (std::string name; output >> name;) output >> figures[name];
  return figures;
}

}  // namespace benchmark

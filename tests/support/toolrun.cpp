/*
 * Starts a program with posix_spawn, waits for its end and collects its exit code and output. The
 * streams are files rather than pipes, so a program that prints a lot does not block while nobody
 * reads. They live in a TempDir that is removed on return, after their contents were copied into
 * the result.
 */
#include "support/toolrun.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "support/tempdir.h"

extern char** environ;

namespace testing_support {

ToolRun RunTool(const std::string& program, const std::vector<std::string>& args,
                const std::filesystem::path& workingDirectory, std::string_view input) {
  // Standard input and outputs go through files of a folder of their own, so that the working
  // folder holds only what the test put there.
  const TempDir streams;
  const std::string in = streams.write("stdin", input);
  const std::string out = streams.file("stdout"), err = streams.file("stderr");

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The actions run in the child in the order added, leaving the test program's own working
  // directory alone.
  posix_spawn_file_actions_addchdir_np(&actions, workingDirectory.c_str());
  posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);

  // By convention the first entry is the program itself. The pointers borrow from `program` and
  // `args`, and the list must end in a null pointer.
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);

  pid_t pid = 0;
  const int failed = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) {
    // posix_spawn returns the error number, hence strerror on the result and not on errno.
    std::fprintf(stderr, "cannot start %s in %s: %s\n", program.c_str(), workingDirectory.c_str(),
                 std::strerror(failed));
    std::abort();
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno == EINTR) continue;
    std::perror("waitpid");
    std::abort();
  }

  ToolRun run;
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = streams.read("stdout");
  run.err = streams.read("stderr");
  return run;
}

}  // namespace testing_support

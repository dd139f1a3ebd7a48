#include "support/toolrun.h"

#include <sys/wait.h>

#include <cstdlib>

namespace testing_support {

ToolRun RunTool(const std::string& program, const TempDir& dir, const std::string& input,
                const std::vector<std::string>& args) {
  const std::string in = dir.write("stdin.txt", input);
  std::string command = "cd '" + dir.path().string() + "' && exec '" + program + "'";
  for (const std::string& arg : args) command += " '" + arg + "'";
  command +=
      " < '" + in + "' > '" + dir.file("stdout.txt") + "' 2> '" + dir.file("stderr.txt") + "'";
  const int status = std::system(command.c_str());
  ToolRun run;
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = dir.read("stdout.txt");
  run.err = dir.read("stderr.txt");
  return run;
}

}  // namespace testing_support

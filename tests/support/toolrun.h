// A command-line program run as a user runs it: in a folder, with arguments and text on standard
// input. No shell stands between: every argument and path reaches the program byte for byte,
// quotes and blanks included.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

struct ToolRun {
  int exitCode = -1;  // -1 when the program did not end by itself (a signal)
  std::string out, err;
};

// Runs `program` (a path) with the arguments `args` in the folder `workingDirectory`, with `input`
// on its standard input, and waits for it. A program that cannot be started stops the test
// program.
ToolRun RunTool(const std::string& program, const std::vector<std::string>& args,
                const std::filesystem::path& workingDirectory, std::string_view input = {});

}  // namespace testing_support

// A command-line program run as a user runs it: in a folder, with text on standard input.
#pragma once

#include <string>
#include <vector>

#include "support/tempdir.h"

namespace testing_support {

struct ToolRun {
  int exitCode = -1;
  std::string out, err;
};

// Runs `program` in `dir` with the command-line arguments `args` (no single quotes in them) and
// `input` on standard input; the files stdin.txt, stdout.txt and stderr.txt of `dir` are used.
ToolRun RunTool(const std::string& program, const TempDir& dir, const std::string& input,
                const std::vector<std::string>& args = {});

}  // namespace testing_support

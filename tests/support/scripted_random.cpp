/*
 * Answers each draw from the front of a queue and keeps the bounds asked for beside it. A draw
 * that cannot be answered goes to Stop, which prints those bounds and aborts, so Below returns
 * only a number under its bound.
 */
#include "support/scripted_random.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace testing_support {

namespace {

[[noreturn]] void Stop(const std::string& what, const std::vector<std::size_t>& bounds) {
  std::string drawn;
  for (const std::size_t bound : bounds)
    drawn += (drawn.empty() ? "" : ", ") + std::to_string(bound);
  std::fprintf(stderr, "ScriptedRandom: %s (the bounds of the draws so far: %s)\n", what.c_str(),
               drawn.c_str());
  std::fflush(stderr);
  std::abort();
}

}  // namespace

std::size_t ScriptedRandom::Below(std::size_t n) {
  // Recorded before the checks, so the size is this draw's number and Stop's list includes the
  // failing bound.
  bounds.push_back(n);
  const std::string draw =
      "draw " + std::to_string(bounds.size()) + ", of a number below " + std::to_string(n);
  if (values_.empty()) {
    // With the script {4, 0}, the third draw reports 2 scripted numbers.
    Stop(draw + ", goes past the end of the script: the test scripted " +
             std::to_string(bounds.size() - 1) + " numbers",
         bounds);
  }
  const std::size_t value = values_.front();
  values_.pop_front();
  if (value >= n) Stop(draw + ", was scripted as " + std::to_string(value), bounds);
  return value;
}

}  // namespace testing_support

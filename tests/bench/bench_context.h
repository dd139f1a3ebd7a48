// The files every benchmark works on, made once per run in a scratch directory.
#pragma once

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_data.h"
#include "support/tempdir.h"

namespace bench {

inline constexpr std::size_t kLargeListLines = 100'000;
inline constexpr std::size_t kIrregularSections = 10'000;
inline constexpr std::size_t kUnlistedVerbs = 10'000;
// The scanning analysis visits the whole list per request; a few requests show its cost.
inline constexpr std::size_t kScannedVerbs = 100;

struct Context {
  testing_support::TempDir scratch;
  // The shipped files, or generated stand-ins of the same shape when the checkout has none.
  bool shippedListIsStandIn = false;
  bool shippedIrregularsIsStandIn = false;
  std::string shippedList;  // bytes
  std::filesystem::path shippedListFile, largeListFile, irregularsFile;
  // A working directory holding "verbes.txt" and "irreguliers.txt" as shipped, and one whose
  // "verbes.txt" is the list of 100,000 lines.
  std::filesystem::path dataDir, largeDataDir;
  // 10,000 verbs that neither list holds, one per line, and an empty file.
  std::vector<std::string> unlisted;
  std::filesystem::path unlistedFile, emptyFile;
};

// The fastest of a benchmark's repetitions, the one least disturbed by other work on the machine:
// the statistic that the target ratios are taken from.
inline double Fastest(const std::vector<double>& values) {
  return values.empty() ? 0.0 : *std::min_element(values.begin(), values.end());
}

// Builds the files; `sourceDir` is the checkout, whose data/ holds the shipped files.
const Context& MakeContext(const std::filesystem::path& sourceDir);
const Context& GetContext();

}  // namespace bench

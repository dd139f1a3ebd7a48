// tarvelon-bench: every benchmark of the program in one run, followed by the ratios that the
// program must keep and whether it keeps them.
//
// Usage: tarvelon-bench [Google Benchmark options]. scripts/bench.sh runs it with repetitions in
// random interleaving, and the ratios take the fastest repetition of each benchmark: on a shared
// machine that is the run least disturbed by other work, and the interleaving keeps a burst of
// load from falling on one side of a ratio only.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>

#include "bench_context.h"
#include "ratios.h"

namespace bench {
void StartSpawner();
void RegisterEngineBenchmarks();
void RegisterProcessBenchmarks(const std::string& conjugate, const std::string& startupHost,
                               const std::string& bareWindow);
}  // namespace bench

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  bench::StartSpawner();  // first, while this process is still small

  const std::filesystem::path sourceDir = TARVELON_SOURCE_DIR;
  const bench::Context& context = bench::MakeContext(sourceDir);
  if (context.shippedListIsStandIn) {
    std::cerr << "note: data/verbes.txt not found; a generated list of the same shape stands in\n";
  }
  if (context.shippedIrregularsIsStandIn) {
    std::cerr << "note: data/irreguliers.txt not found; generated forms stand in\n";
  }
  bench::RegisterEngineBenchmarks();
  bench::RegisterProcessBenchmarks(TARVELON_CONJUGATE, TARVELON_STARTUP_HOST, TARVELON_BARE_WINDOW);

  // Colours only on a terminal: the report is often kept in a file.
  bench::RatioReporter reporter(isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_ColorTabular
                                                      : benchmark::ConsoleReporter::OO_Tabular);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return reporter.PrintTargets(std::cout) ? 0 : 2;
}

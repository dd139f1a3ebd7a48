// The program's speed targets, as ratios of two benchmarks measured in the same run.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace bench {

// Shows the runs as the console reporter does and keeps, per benchmark, its wall and CPU time per
// iteration (of the fastest repetition when there are repetitions) and its counters.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  explicit RatioReporter(OutputOptions options) : ConsoleReporter(options) {}
  void ReportRuns(const std::vector<Run>& runs) override;

  // Prints each target with its measured ratio and whether it is met; a target whose
  // benchmarks did not run is listed as not measured. Returns false when a measured target is
  // missed.
  bool PrintTargets(std::ostream& out) const;

 private:
  struct Figures {
    double seconds = 0;     // wall time per iteration
    double cpuSeconds = 0;  // CPU time of this process per iteration
    std::map<std::string, double> counters;
    bool fastest = false;  // taken from the fastest of several repetitions
  };
  const Figures* Find(const std::string& name) const;
  std::map<std::string, Figures> figures_;
};

}  // namespace bench

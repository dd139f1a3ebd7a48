#include "ratios.h"

#include <cstdio>
#include <string>

namespace bench {
namespace {

// Whether a run ended without figures. Google Benchmark 1.7 says so in `error_occurred`; 1.8
// replaced it with `skipped`, which also covers a run skipped on purpose.
template <typename BenchmarkRun>
bool EndedWithoutFigures(const BenchmarkRun& run) {
  if constexpr (requires { run.skipped; }) {
    return run.skipped != decltype(run.skipped){};
  } else {
    return run.error_occurred;
  }
}

}  // namespace

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    if (EndedWithoutFigures(run)) continue;
    // The fastest repetition when there are repetitions, otherwise the single run.
    const bool fastest = run.run_type == Run::RT_Aggregate;
    if (fastest && run.aggregate_name != "min") continue;
    Figures& kept = figures_[run.run_name.function_name];
    if (kept.fastest && !fastest) continue;
    kept.fastest = fastest;
    const double unit = benchmark::GetTimeUnitMultiplier(run.time_unit);
    kept.seconds = run.GetAdjustedRealTime() / unit;
    kept.cpuSeconds = run.GetAdjustedCPUTime() / unit;
    kept.counters.clear();
    for (const auto& [name, counter] : run.counters) kept.counters[name] = counter.value;
  }
}

const RatioReporter::Figures* RatioReporter::Find(const std::string& name) const {
  const auto found = figures_.find(name);
  return found == figures_.end() ? nullptr : &found->second;
}

bool RatioReporter::PrintTargets(std::ostream& out) const {
  // In-process benchmarks run on one thread, so their CPU time is their work, whatever else the
  // machine does. Whole programs are judged on their wall time, as the user feels it; their CPU
  // time is shown beside it.
  enum class Measure { Cpu, Wall, PeakAbove };
  struct Target {
    const char* what;
    const char* measured;  // the benchmark on top of the ratio
    const char* baseline;  // the one below it
    Measure measure;
    double limit;
  };
  static const Target kTargets[] = {
      {"AnalyseVerb + 6 ConjugatePerson, 100,000-verb list vs shipped list",
       "AnalyseConjugate/100000", "AnalyseConjugate/shipped", Measure::Cpu, 2.0},
      {"LoadVerbs vs getline into a vector, shipped list", "LoadVerbs/shipped", "ReadLines/shipped",
       Measure::Cpu, 3.0},
      {"LoadVerbs vs getline into a vector, 100,000 lines", "LoadVerbs/100000", "ReadLines/100000",
       Measure::Cpu, 3.0},
      {"Start-up to the first question vs a bare Qt window", "Startup/tarvelon", "Startup/bare",
       Measure::Wall, 1.3},
      {"Start-up peak memory above the bare Qt window", "Startup/tarvelon", "Startup/bare",
       Measure::PeakAbove, 10.0},
      {"tarvelon-conjugate over 10,000 verbs vs empty input", "ConjugateProcess/10000",
       "ConjugateProcess/empty", Measure::Wall, 2.0},
  };

  bool allMet = true;
  out << "\nTargets (ratios of the fastest repetitions, measured in this run)\n";
  for (const Target& target : kTargets) {
    const Figures* top = Find(target.measured);
    const Figures* bottom = Find(target.baseline);
    char line[320];
    if (top == nullptr || bottom == nullptr) {
      std::snprintf(line, sizeof line, "  %-68s not measured\n", target.what);
      out << line;
      continue;
    }
    double value = 0;
    std::string note;
    switch (target.measure) {
      case Measure::Cpu:
        value = top->cpuSeconds / bottom->cpuSeconds;
        note = "CPU time";
        break;
      case Measure::Wall: {
        value = top->seconds / bottom->seconds;
        char cpu[64];
        std::snprintf(cpu, sizeof cpu, "wall time; CPU time %.2fx",
                      top->counters.at("cpu_ms") / bottom->counters.at("cpu_ms"));
        note = cpu;
        break;
      }
      case Measure::PeakAbove: {
        value = top->counters.at("peak_MB") - bottom->counters.at("peak_MB");
        char peaks[64];
        std::snprintf(peaks, sizeof peaks, "%.1f MB vs %.1f MB", top->counters.at("peak_MB"),
                      bottom->counters.at("peak_MB"));
        note = peaks;
        break;
      }
    }
    const bool met = value <= target.limit;
    allMet = allMet && met;
    const char* unit = target.measure == Measure::PeakAbove ? " MB" : "x";
    std::snprintf(line, sizeof line, "  %-68s %7.2f%s (at most %.1f%s)  %-6s  [%s]\n", target.what,
                  value, unit, target.limit, unit, met ? "met" : "MISSED", note.c_str());
    out << line;
  }
  return allMet;
}

}  // namespace bench

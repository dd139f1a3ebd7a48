// The engine on large inputs: reading the verb list and the irregular forms, and analysing and
// conjugating verbs that the list does not hold.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

#include "analysis.h"
#include "bench_context.h"
#include "conjugation.h"
#include "irregulars.h"
#include "support/scanning_analysis.h"
#include "tables.h"
#include "verbs.h"

namespace bench {

namespace {

// The floor for reading a list: its lines into memory, with no parsing.
void ReadLines(benchmark::State& state, std::filesystem::path file) {
  std::size_t lines = 0;
  for (auto _ : state) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> read;
    std::string line;
    while (std::getline(in, line)) read.push_back(line);
    lines = read.size();
    benchmark::DoNotOptimize(read.data());
  }
  state.counters["lines"] = static_cast<double>(lines);
}

void LoadVerbs(benchmark::State& state, std::filesystem::path file) {
  std::size_t count = 0;
  for (auto _ : state) {
    TVerbs verbs;
    LoadVerbsFile(file.string(), verbs);
    count = verbs.size();
    benchmark::DoNotOptimize(verbs.data());
  }
  state.counters["verbs"] = static_cast<double>(count);
}

void BuildVerbIndex(benchmark::State& state, std::filesystem::path file) {
  TVerbs verbs;
  LoadVerbsFile(file.string(), verbs);
  for (auto _ : state) {
    TVerbIndex index(verbs);
    benchmark::DoNotOptimize(&index);
  }
  state.counters["verbs"] = static_cast<double>(verbs.size());
}

void LoadIrregulars(benchmark::State& state) {
  const std::string file = GetContext().irregularsFile.string();
  std::size_t sections = 0;
  for (auto _ : state) {
    const TIrregularForms forms = TIrregularForms::Load(file);
    sections = forms.SectionCount();
    benchmark::DoNotOptimize(&forms);
  }
  state.counters["sections"] = static_cast<double>(sections);
}

void LookUpIrregular(benchmark::State& state) {
  const TIrregularForms forms = TIrregularForms::Load(GetContext().irregularsFile.string());
  // One section near the end of the file and one that is missing: neither may cost a scan.
  const std::string last = SectionName(kIrregularSections - 2);
  const std::string missing = "net-do";
  for (auto _ : state) {
    benchmark::DoNotOptimize(forms.ReadString(last, "pl2", ""));
    benchmark::DoNotOptimize(forms.ReadString(missing, "sg1", ""));
  }
  state.SetItemsProcessed(state.iterations() * 2);
}

// What the conjugation display does for one request: the analysis and the six forms.
template <typename Analyse>
void AnalyseAndConjugate(benchmark::State& state, const std::vector<std::string>& requests,
                         const TIrregularForms& irregulars, Analyse analyse) {
  for (auto _ : state) {
    for (const std::string& request : requests) {
      const TVerbAnalysis analysis = analyse(request);
      for (std::string_view number : Numbers) {
        for (int person = 1; person <= 3; ++person) {
          benchmark::DoNotOptimize(
              ConjugatePerson(analysis.VerbRecord, number, person, "m", irregulars));
        }
      }
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(requests.size()));
}

TIrregularForms ShippedIrregulars() {
  return TIrregularForms::Load((GetContext().dataDir / IrregularsFileName).string());
}

void AnalyseIndexed(benchmark::State& state, std::filesystem::path file) {
  TVerbs verbs;
  LoadVerbsFile(file.string(), verbs);
  const TVerbIndex index(verbs);
  const TIrregularForms irregulars = ShippedIrregulars();
  AnalyseAndConjugate(state, GetContext().unlisted, irregulars,
                      [&](const std::string& text) { return AnalyseVerb(text, verbs, index); });
  state.counters["verbs"] = static_cast<double>(verbs.size());
}

void AnalyseScanning(benchmark::State& state, std::filesystem::path file) {
  TVerbs verbs;
  LoadVerbsFile(file.string(), verbs);
  const TIrregularForms irregulars = ShippedIrregulars();
  const std::vector<std::string> requests(GetContext().unlisted.begin(),
                                          GetContext().unlisted.begin() + kScannedVerbs);
  AnalyseAndConjugate(state, requests, irregulars, [&](const std::string& text) {
    return testing_support::AnalyseVerbByScanning(text, verbs);
  });
  state.counters["verbs"] = static_cast<double>(verbs.size());
}

}  // namespace

void RegisterEngineBenchmarks() {
  const Context& c = GetContext();
  using benchmark::kMillisecond;
  benchmark::RegisterBenchmark("LoadVerbs/shipped", LoadVerbs, c.shippedListFile)
      ->Unit(kMillisecond)
      ->ComputeStatistics("min", Fastest);
  benchmark::RegisterBenchmark("ReadLines/shipped", ReadLines, c.shippedListFile)
      ->Unit(kMillisecond)
      ->ComputeStatistics("min", Fastest);
  benchmark::RegisterBenchmark("LoadVerbs/100000", LoadVerbs, c.largeListFile)
      ->Unit(kMillisecond)
      ->ComputeStatistics("min", Fastest);
  benchmark::RegisterBenchmark("ReadLines/100000", ReadLines, c.largeListFile)
      ->Unit(kMillisecond)
      ->ComputeStatistics("min", Fastest);
  benchmark::RegisterBenchmark("VerbIndex/shipped", BuildVerbIndex, c.shippedListFile)
      ->Unit(kMillisecond)
      ->ComputeStatistics("min", Fastest);
  benchmark::RegisterBenchmark("VerbIndex/100000", BuildVerbIndex, c.largeListFile)
      ->Unit(kMillisecond)
      ->ComputeStatistics("min", Fastest);
  benchmark::RegisterBenchmark("IrregularsLoad/10000", LoadIrregulars)
      ->Unit(kMillisecond)
      ->ComputeStatistics("min", Fastest);
  benchmark::RegisterBenchmark("IrregularsLookup/10000", LookUpIrregular)
      ->ComputeStatistics("min", Fastest);
  benchmark::RegisterBenchmark("AnalyseConjugate/shipped", AnalyseIndexed, c.shippedListFile)
      ->Unit(kMillisecond)
      ->ComputeStatistics("min", Fastest);
  benchmark::RegisterBenchmark("AnalyseConjugate/100000", AnalyseIndexed, c.largeListFile)
      ->Unit(kMillisecond)
      ->ComputeStatistics("min", Fastest);
  benchmark::RegisterBenchmark("AnalyseConjugateScanning/shipped", AnalyseScanning,
                               c.shippedListFile)
      ->Unit(kMillisecond)
      ->ComputeStatistics("min", Fastest);
  benchmark::RegisterBenchmark("AnalyseConjugateScanning/100000", AnalyseScanning, c.largeListFile)
      ->Unit(kMillisecond)
      ->ComputeStatistics("min", Fastest);
}

}  // namespace bench

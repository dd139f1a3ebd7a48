// Whole programs, each run as a child process: the command-line conjugator with and without work,
// and the desktop program's start-up next to a bare Qt window. Every run's wall time, from the
// spawn to the child's exit, is the iteration's time; the children's peak resident memory comes
// from wait4.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench_context.h"

extern char** environ;

namespace bench {

namespace {

struct ChildRun {
  bool ok = false;
  double seconds = 0;        // wall time from the spawn to the exit
  double cpuSeconds = 0;     // user and system time of the child
  double peakMegabytes = 0;  // ru_maxrss is in kilobytes on Linux
};

// Runs `program` in `workDir` with `input` as its standard input; its output goes nowhere.
ChildRun SpawnAndWait(const char* program, const char* workDir, const char* input) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, input, O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addchdir_np(&actions, workDir);
  std::vector<char*> argv{const_cast<char*>(program), nullptr};

  ChildRun run;
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, program, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return run;
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return run;
  const auto end = std::chrono::steady_clock::now();
  const auto toSeconds = [](timeval t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  run.seconds = std::chrono::duration<double>(end - start).count();
  run.cpuSeconds = toSeconds(usage.ru_utime) + toSeconds(usage.ru_stime);
  run.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;
  return run;
}

// A child's peak memory as the kernel reports it starts from the memory of the process that
// spawned it (exec records the old address space's peak). The benchmark process holds lists of
// 100,000 verbs, so the programs are spawned from a small helper process forked before any of
// that exists; it takes requests and gives results through two pipes.
class Spawner {
 public:
  void Start() {
    int requests[2], results[2];
    if (pipe(requests) != 0 || pipe(results) != 0) std::abort();
    const pid_t pid = fork();
    if (pid < 0) std::abort();
    if (pid == 0) {
      close(requests[1]);
      close(results[0]);
      Serve(requests[0], results[1]);
      _exit(0);
    }
    close(requests[0]);
    close(results[1]);
    pid_ = pid;
    requestFd_ = requests[1];
    resultFd_ = results[0];
  }

  ~Spawner() {
    if (pid_ <= 0) return;
    close(requestFd_);
    close(resultFd_);
    waitpid(pid_, nullptr, 0);
  }

  ChildRun Run(const std::string& program, const std::string& workDir, const std::string& input) {
    const std::string request = program + '\0' + workDir + '\0' + input + '\0';
    const auto size = static_cast<std::uint32_t>(request.size());
    ChildRun run;
    if (!WriteAll(requestFd_, &size, sizeof size) ||
        !WriteAll(requestFd_, request.data(), request.size()) ||
        !ReadAll(resultFd_, &run, sizeof run)) {
      return ChildRun{};
    }
    return run;
  }

 private:
  static bool WriteAll(int fd, const void* data, std::size_t size) {
    const char* bytes = static_cast<const char*>(data);
    while (size > 0) {
      const ssize_t written = write(fd, bytes, size);
      if (written <= 0) return false;
      bytes += written;
      size -= static_cast<std::size_t>(written);
    }
    return true;
  }
  static bool ReadAll(int fd, void* data, std::size_t size) {
    char* bytes = static_cast<char*>(data);
    while (size > 0) {
      const ssize_t got = read(fd, bytes, size);
      if (got <= 0) return false;
      bytes += got;
      size -= static_cast<std::size_t>(got);
    }
    return true;
  }

  static void Serve(int requestFd, int resultFd) {
    std::uint32_t size = 0;
    while (ReadAll(requestFd, &size, sizeof size)) {
      std::string request(size, '\0');
      if (!ReadAll(requestFd, request.data(), size)) break;
      const char* program = request.c_str();
      const char* workDir = program + std::strlen(program) + 1;
      const char* input = workDir + std::strlen(workDir) + 1;
      const ChildRun run = SpawnAndWait(program, workDir, input);
      if (!WriteAll(resultFd, &run, sizeof run)) break;
    }
  }

  pid_t pid_ = -1;
  int requestFd_ = -1, resultFd_ = -1;
};

Spawner spawner;

void RunProgram(benchmark::State& state, std::string program, std::filesystem::path workDir,
                std::filesystem::path input) {
  double peak = 0, cpu = 0;
  for (auto _ : state) {
    const ChildRun run = spawner.Run(program, workDir.string(), input.string());
    if (!run.ok) {
      state.SkipWithError((program + " did not run to a clean exit").c_str());
      break;
    }
    state.SetIterationTime(run.seconds);
    peak = std::max(peak, run.peakMegabytes);
    cpu += run.cpuSeconds;
  }
  state.counters["peak_MB"] = peak;
  // CPU time of the child per run, in milliseconds: unlike the wall time, untouched by other
  // work on the machine.
  state.counters["cpu_ms"] = benchmark::Counter(cpu * 1e3, benchmark::Counter::kAvgIterations);
}

}  // namespace

void StartSpawner() {
  spawner.Start();
}

void RegisterProcessBenchmarks(const std::string& conjugate, const std::string& startupHost,
                               const std::string& bareWindow) {
  const Context& c = GetContext();
  using benchmark::kMillisecond;
  if (!conjugate.empty()) {
    benchmark::RegisterBenchmark("ConjugateProcess/10000", RunProgram, conjugate, c.dataDir,
                                 c.unlistedFile)
        ->UseManualTime()
        ->Unit(kMillisecond)
        ->ComputeStatistics("min", Fastest);
    benchmark::RegisterBenchmark("ConjugateProcess/empty", RunProgram, conjugate, c.dataDir,
                                 c.emptyFile)
        ->UseManualTime()
        ->Unit(kMillisecond)
        ->ComputeStatistics("min", Fastest);
  }
  if (!startupHost.empty() && !bareWindow.empty()) {
    // Qt starts in tens of milliseconds; a fixed count keeps the run short and the two equal.
    benchmark::RegisterBenchmark("Startup/tarvelon", RunProgram, startupHost, c.dataDir,
                                 c.emptyFile)
        ->UseManualTime()
        ->Iterations(20)
        ->Unit(kMillisecond)
        ->ComputeStatistics("min", Fastest);
    // Not a target, but the list may be a teacher's: the same start-up over 100,000 verbs.
    benchmark::RegisterBenchmark("Startup/tarvelon-100000", RunProgram, startupHost, c.largeDataDir,
                                 c.emptyFile)
        ->UseManualTime()
        ->Iterations(5)
        ->Unit(kMillisecond)
        ->ComputeStatistics("min", Fastest);
    benchmark::RegisterBenchmark("Startup/bare", RunProgram, bareWindow, c.dataDir, c.emptyFile)
        ->UseManualTime()
        ->Iterations(20)
        ->Unit(kMillisecond)
        ->ComputeStatistics("min", Fastest);
  }
}

}  // namespace bench

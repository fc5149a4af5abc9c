// qvr check, export, quiz, stats and import of a 1,000,000-question bank beside the editor's
// own loader on the same file, so the ratios can be read off one run. The commands run as the
// user runs them, under GNU time; "peak_MB" is the largest resident size a run reached.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <sys/wait.h>

#include <benchmark/benchmark.h>

#include "bench/BenchQuestionFile.h"
#include "bench/CpuTime.h"
#include "bench/RatioReporter.h"
#include "questions/QuestionStore.h"
#include "questions/TQuestionFileLoader.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t kQuestionCount = 1000000;
// Each command is run this many times, the loader beside it each time.
constexpr int kRuns = 15;

// The sample bank repeated to a million questions in the run's scratch folder.
struct BenchFiles {
  const std::string input = RepeatedSampleFile(QVR_SAMPLE_BANK, kQuestionCount);
  const std::string output = (BenchScratchDir() / "sample-bank.csv").string();
  // The bank exported once, for import to read.
  const std::string csv = [this] {
    const std::string path = (BenchScratchDir() / "sample-bank-import.csv").string();
    const std::string command = std::string(QVR_PROGRAM) + " export " + input + " -o " + path;
    if (std::system(command.c_str()) != 0) std::abort();
    return path;
  }();
  const std::string imported = (BenchScratchDir() / "sample-bank-imported.qus").string();
};

const BenchFiles& Files() {
  static const BenchFiles files;
  return files;
}

double Median(std::vector<double> values) {
  std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
  return values[values.size() / 2];
}

// Wall and CPU time of a run, in seconds.
struct Times {
  double wall = 0;
  double cpu = 0;
};

// The loader's times on the bank, its read-ahead thread included.
Times LoadOnce() {
  const Clock::time_point start = Clock::now();
  const double cpuStart = ProcessCpuSeconds();
  { TQuestionFileLoader loader(nullptr); }
  return {std::chrono::duration<double>(Clock::now() - start).count(), ProcessCpuSeconds() - cpuStart};
}

// The largest resident size of a run, as GNU time reports it: a program started from this
// process, which holds the loaded bank, would count the bank's pages as its own.
constexpr char kTimeProgram[] = "/usr/bin/time";

long PeakKilobytes(const std::string& report) {
  std::ifstream in(report);
  long kilobytes = 0;
  in >> kilobytes;
  return kilobytes;
}

// Each run of the command follows a load of the same file, so both meet the machine in the
// same state. Medians over the runs: "wall_ratio" of the command's wall time over the load's,
// "cpu_time_ratio" of their CPU times, and "cpu_per_wall" of the command's CPU time over its
// wall time.
void RunQvr(benchmark::State& state, const std::string& arguments) {
  const std::string report = (BenchScratchDir() / "peak.txt").string();
  const std::string command = std::string(kTimeProgram) + " -f %M -o " + report + " " +
                              QVR_PROGRAM + " " + arguments;
  CurrentFilePath() = Files().input;
  LoadOnce();  // the store's blocks made once, as for a file opened after another
  std::vector<double> loads;
  std::vector<double> wallRatios;
  std::vector<double> cpuRatios;
  std::vector<double> cpuPerWall;
  long peakKilobytes = 0;
  for (auto _ : state) {
    const Times load = LoadOnce();
    const Clock::time_point start = Clock::now();
    const double cpuStart = ChildrenCpuSeconds();
    // check ends with 1 when it finds faults; anything else is a failure.
    const int status = std::system(command.c_str());
    const Times run{std::chrono::duration<double>(Clock::now() - start).count(),
                    ChildrenCpuSeconds() - cpuStart};
    if (!WIFEXITED(status) || WEXITSTATUS(status) > 1) state.SkipWithError(command.c_str());
    peakKilobytes = std::max(peakKilobytes, PeakKilobytes(report));
    state.SetIterationTime(run.wall);
    loads.push_back(load.wall);
    wallRatios.push_back(run.wall / load.wall);
    cpuRatios.push_back(load.cpu > 0 ? run.cpu / load.cpu : 0);
    cpuPerWall.push_back(run.cpu / run.wall);
  }
  if (TheQuestionList().QuestionCount() != kQuestionCount) state.SkipWithError("short load");
  TheQuestionList().ClearQuestions();
  state.counters["loader_ms"] = 1e3 * Median(loads);
  state.counters["wall_ratio"] = Median(wallRatios);
  state.counters["cpu_time_ratio"] = Median(cpuRatios);
  state.counters["cpu_per_wall"] = Median(cpuPerWall);
  state.counters["peak_MB"] = static_cast<double>(peakKilobytes) / 1024;
}

void BesideTheLoader(benchmark::internal::Benchmark* b) {
  b->Unit(benchmark::kMillisecond)->Iterations(kRuns)->UseManualTime();
}

void QvrCheck(benchmark::State& state) { RunQvr(state, "check " + Files().input + " >/dev/null"); }
BENCHMARK(QvrCheck)->Apply(BesideTheLoader);

void QvrExport(benchmark::State& state) { RunQvr(state, "export " + Files().input + " >/dev/null"); }
BENCHMARK(QvrExport)->Apply(BesideTheLoader);

// The same into a file, written whole and synced before it takes its name.
void QvrExportToFile(benchmark::State& state) {
  RunQvr(state, "export " + Files().input + " -o " + Files().output);
}
BENCHMARK(QvrExportToFile)->Apply(BesideTheLoader);

void QvrExportJson(benchmark::State& state) {
  RunQvr(state, "export --format json " + Files().input + " >/dev/null");
}
BENCHMARK(QvrExportJson)->Apply(BesideTheLoader);

// 100 sets of 30 with 5 alternates and a count of each level, beside check on the same file.
void QvrQuiz(benchmark::State& state) {
  RunQvr(state, "quiz " + Files().input +
                    " --sets 100 --size 30 --alternates 5 --levels 12,9,6,3 --seed 1 --json >/dev/null");
}
BENCHMARK(QvrQuiz)->Apply(BesideTheLoader);

void QvrStats(benchmark::State& state) { RunQvr(state, "stats " + Files().input + " >/dev/null"); }
BENCHMARK(QvrStats)->Apply(BesideTheLoader);

// The bank's own rows, every one through the field rules, into a file written whole.
void QvrImport(benchmark::State& state) {
  RunQvr(state, "import " + Files().csv + " -o " + Files().imported + " >/dev/null");
}
BENCHMARK(QvrImport)->Apply(BesideTheLoader);

// What a quiz master could reach for instead: Python's csv module reading the same file.
void PythonCsvRead(benchmark::State& state) {
  const std::string command =
      "python3 -c 'import csv, sys; sum(1 for _ in csv.reader(open(sys.argv[1], "
      "encoding=\"cp1252\", newline=\"\")))' " + Files().input;
  for (auto _ : state) {
    if (std::system(command.c_str()) != 0) state.SkipWithError("python3 failed");
  }
}
BENCHMARK(PythonCsvRead)
    ->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  return RunWithRatios(argc, argv, {{"PythonCsvRead", "QvrCheck"}, {"PythonCsvRead", "QvrExport"},
                                    {"QvrQuiz", "QvrCheck"}, {"QvrStats", "QvrCheck"},
                                    {"QvrImport", "QvrCheck"}});
}

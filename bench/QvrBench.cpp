// qvr check and qvr export of a 1,000,000-question bank beside the editor's own loader on the
// same file, so the ratios can be read off one run. The commands run as the user runs them.
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <sys/wait.h>

#include <benchmark/benchmark.h>

#include "bench/BenchQuestionFile.h"
#include "bench/RatioReporter.h"
#include "questions/QuestionStore.h"
#include "questions/TQuestionFileLoader.h"

namespace {

constexpr std::size_t kQuestionCount = 1000000;
// Each is run this many times and taken at its median, so that a run slowed by the machine's
// other work does not decide a ratio.
constexpr int kRuns = 15;

// The sample bank repeated to a million questions in the run's scratch folder.
struct BenchFiles {
  BenchFiles() {
    std::ifstream sample(QVR_SAMPLE_BANK, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(sample, line);) lines.push_back(line + "\n");
    if (lines.empty()) std::abort();
    std::ofstream bank(input, std::ios::binary);
    for (std::size_t n = 0; n < kQuestionCount; ++n) bank << lines[n % lines.size()];
  }

  const std::string input = (BenchScratchDir() / "sample-bank.qus").string();
  const std::string output = (BenchScratchDir() / "sample-bank.csv").string();
};

const BenchFiles& Files() {
  static const BenchFiles files;
  return files;
}

// One run a repetition, kRuns of them, reported by their median in wall time.
void TakenAtMedian(benchmark::internal::Benchmark* b) {
  b->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(kRuns)
      ->ReportAggregatesOnly(true)->UseRealTime();
}

void RunQvr(benchmark::State& state, const std::string& arguments) {
  const std::string command = std::string(QVR_PROGRAM) + " " + arguments;
  for (auto _ : state) {
    // check ends with 1 when it finds faults; anything else is a failure.
    const int status = std::system(command.c_str());
    if (!WIFEXITED(status) || WEXITSTATUS(status) > 1) state.SkipWithError(command.c_str());
  }
}

void LoadQuestions(benchmark::State& state) {
  CurrentFilePath() = Files().input;
  for (auto _ : state) {
    TQuestionFileLoader loader(nullptr);
    benchmark::DoNotOptimize(TheQuestionList().QuestionCount());
  }
  if (TheQuestionList().QuestionCount() != kQuestionCount) state.SkipWithError("short load");
  TheQuestionList().ClearQuestions();
}
BENCHMARK(LoadQuestions)
    ->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(kRuns)->ReportAggregatesOnly(true);

void QvrCheck(benchmark::State& state) { RunQvr(state, "check " + Files().input + " >/dev/null"); }
BENCHMARK(QvrCheck)->Apply(TakenAtMedian);

void QvrExport(benchmark::State& state) { RunQvr(state, "export " + Files().input + " >/dev/null"); }
BENCHMARK(QvrExport)->Apply(TakenAtMedian);

// The same into a file, written whole and synced before it takes its name.
void QvrExportToFile(benchmark::State& state) {
  RunQvr(state, "export " + Files().input + " -o " + Files().output);
}
BENCHMARK(QvrExportToFile)->Apply(TakenAtMedian);

void QvrExportJson(benchmark::State& state) {
  RunQvr(state, "export --format json " + Files().input + " >/dev/null");
}
BENCHMARK(QvrExportJson)->Apply(TakenAtMedian);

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
  return RunWithRatios(argc, argv,
                       {{"QvrCheck", "LoadQuestions"},
                        {"QvrExport", "LoadQuestions"},
                        {"QvrExportToFile", "LoadQuestions"},
                        {"QvrExportJson", "LoadQuestions"},
                        {"PythonCsvRead", "QvrCheck"},
                        {"PythonCsvRead", "QvrExport"}});
}

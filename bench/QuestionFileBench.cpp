// Load of a 100,000-question file beside a plain loop over the same bytes, so the ratio can
// be read off one run.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "questions/QuestionStore.h"
#include "questions/TQuestionFileLoader.h"

namespace {

constexpr int kQuestionCount = 100000;

// A scratch directory holding the question file, removed at exit.
class BenchFiles {
 public:
  BenchFiles() {
    std::string pattern = (std::filesystem::temp_directory_path() / "qvr-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    dir = pattern;
    for (int n = 0; n < kQuestionCount; ++n) {
      const std::string padding(static_cast<std::size_t>(n * 7 % 60), 'x');
      lines.push_back("\"C" + std::to_string(n % 68 + 1) + "\",\"" + std::to_string(n % 4 + 1) +
                      "\",\"" + std::string(1, static_cast<char>('A' + n % 4)) + "\",\"Gen " +
                      std::to_string(n % 50 + 1) + ":" + std::to_string(n % 31 + 1) +
                      "\",\"Question number " + std::to_string(n) + " about the text " +
                      padding + "?\",\"First answer\",\"Second answer " + padding.substr(0, 10) +
                      "\",\"Third\",\"Fourth answer\"\r\n");
    }
    std::FILE* file = std::fopen(Input().c_str(), "wb");
    for (const std::string& line : lines) std::fputs(line.c_str(), file);
    std::fclose(file);
  }
  ~BenchFiles() {
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
  }

  std::string Input() const { return (dir / "questions.qus").string(); }
  std::string Output() const { return (dir / "written.qus").string(); }
  const std::vector<std::string>& Lines() const { return lines; }

 private:
  std::filesystem::path dir;
  std::vector<std::string> lines;
};

const BenchFiles& Files() {
  static const BenchFiles files;
  return files;
}

void LoadQuestions(benchmark::State& state) {
  CurrentFilePath() = Files().Input();
  for (auto _ : state) {
    TQuestionFileLoader loader(nullptr);
    benchmark::DoNotOptimize(TheQuestionList().QuestionCount());
  }
  if (TheQuestionList().QuestionCount() != kQuestionCount) state.SkipWithError("short load");
  TheQuestionList().ClearQuestions();
}
BENCHMARK(LoadQuestions)->Unit(benchmark::kMillisecond);

void FgetsSameBytes(benchmark::State& state) {
  const std::string path = Files().Input();
  char buffer[1024];
  for (auto _ : state) {
    std::FILE* file = std::fopen(path.c_str(), "r");
    std::size_t lines = 0;
    while (std::fgets(buffer, sizeof buffer, file) != nullptr) ++lines;
    std::fclose(file);
    benchmark::DoNotOptimize(lines);
  }
}
BENCHMARK(FgetsSameBytes)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// Load of a question bank beside a floor over the same bytes, so the ratio can be read off
// one run. Save has its own benchmark, beside a durable write of the same bytes.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include "bench/BenchQuestionFile.h"
#include "bench/CpuTime.h"
#include "questions/QuestionStore.h"
#include "questions/TQuestionFileLoader.h"

namespace {

// The floor of a load: the same bytes read in 64 KiB blocks, each line end found by memchr.
std::size_t ReadLinesFloor(const std::string& path) {
  const int file = open(path.c_str(), O_RDONLY);
  if (file < 0) return 0;
  std::vector<char> block(64 * 1024);
  std::size_t lines = 0;
  ssize_t got = 0;
  while ((got = read(file, block.data(), block.size())) > 0) {
    const char* next = block.data();
    const char* const end = next + got;
    while (const void* lineEnd = std::memchr(next, '\n', static_cast<std::size_t>(end - next))) {
      ++lines;
      next = static_cast<const char*>(lineEnd) + 1;
    }
  }
  close(file);
  return lines;
}

void ReadLinesSameBytes(benchmark::State& state) {
  const std::string& path = BenchQuestionFile(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(ReadLinesFloor(path));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(ReadLinesSameBytes)
    ->RangeMultiplier(10)->Range(10000, 1000000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

// The load, its floor timed beside it in every iteration: "wall_ratio" is load time over floor
// time, "cpu_time_ratio" the CPU time of the load, its read-ahead thread included, over the
// floor's, which reads on one thread.
void LoadQuestions(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  const int count = static_cast<int>(state.range(0));
  CurrentFilePath() = BenchQuestionFile(count);
  std::chrono::duration<double> loadTime{};
  std::chrono::duration<double> floorTime{};
  double loadCpu = 0;
  double floorCpu = 0;
  for (auto _ : state) {
    const Clock::time_point floorStart = Clock::now();
    const double floorCpuStart = ProcessCpuSeconds();
    benchmark::DoNotOptimize(ReadLinesFloor(CurrentFilePath()));
    const Clock::time_point loadStart = Clock::now();
    const double loadCpuStart = ProcessCpuSeconds();
    { TQuestionFileLoader loader(nullptr); }
    const Clock::time_point loadEnd = Clock::now();
    const double loadCpuEnd = ProcessCpuSeconds();
    floorTime += loadStart - floorStart;
    loadTime += loadEnd - loadStart;
    floorCpu += loadCpuStart - floorCpuStart;
    loadCpu += loadCpuEnd - loadCpuStart;
    state.SetIterationTime(std::chrono::duration<double>(loadEnd - loadStart).count());
  }
  if (TheQuestionList().QuestionCount() != static_cast<std::size_t>(count)) state.SkipWithError("short load");
  TheQuestionList().ClearQuestions();
  state.counters["floor_ms"] = 1e3 * floorTime.count() / static_cast<double>(state.iterations());
  state.counters["wall_ratio"] = loadTime.count() / floorTime.count();
  state.counters["cpu_time_ratio"] = floorCpu > 0 ? loadCpu / floorCpu : 0;
  state.SetComplexityN(count);
}
BENCHMARK(LoadQuestions)
    ->RangeMultiplier(10)->Range(10000, 1000000)->UseManualTime()->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

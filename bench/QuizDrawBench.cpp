// The quiz draw on a loaded bank of a million questions: its time beside the load, and the
// memory it takes beside the bank, counted by this program's own operator new.
#include <atomic>
#include <cstdlib>
#include <new>

#include <malloc.h>

#include <benchmark/benchmark.h>

#include "bench/BenchQuestionFile.h"
#include "questions/QuestionStore.h"
#include "questions/TQuestionFileLoader.h"
#include "quizsets/QuizDraw.h"

namespace {

std::atomic<std::size_t> liveBytes{0};
std::atomic<std::size_t> peakBytes{0};

void CountAllocation(void* block) {
  const std::size_t live = liveBytes += malloc_usable_size(block);
  std::size_t peak = peakBytes.load();
  while (live > peak && !peakBytes.compare_exchange_weak(peak, live)) {
  }
}

constexpr std::size_t kQuestionCount = 1000000;

// The sample bank repeated to a million questions, loaded into the store once.
void LoadBank() {
  if (TheQuestionList().QuestionCount() == kQuestionCount) return;
  CurrentFilePath() = RepeatedSampleFile(QVR_SAMPLE_BANK, kQuestionCount);
  TQuestionFileLoader loader(nullptr);
  if (TheQuestionList().QuestionCount() != kQuestionCount) std::abort();
}

// 100 sets of 30 with 5 alternates, the levels 12, 9, 6 and 3 in every set.
void QuizDraw100Sets(benchmark::State& state) {
  LoadBank();
  QuizOptions options;
  options.sets = 100;
  options.size = 30;
  options.alternates = 5;
  options.levels = {12, 9, 6, 3};
  std::size_t drawBytes = 0;
  for (auto _ : state) {
    options.seed = static_cast<std::uint64_t>(state.iterations()) + 1;
    peakBytes = liveBytes.load();
    const std::size_t before = liveBytes;
    const QuizDraw draw = DrawQuizSets(TheQuestionList(), options);
    if (draw.sets.size() != 100) state.SkipWithError(draw.shortfall.c_str());
    drawBytes = peakBytes - before;
  }
  state.counters["draw_bytes_per_question"] =
      static_cast<double>(drawBytes) / static_cast<double>(kQuestionCount);
}
BENCHMARK(QuizDraw100Sets)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

void* operator new(std::size_t size) {
  void* block = std::malloc(size == 0 ? 1 : size);
  if (block == nullptr) throw std::bad_alloc();
  CountAllocation(block);
  return block;
}
// The blocks come from malloc above, which the compiler cannot see from here.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* block) noexcept {
  if (block == nullptr) return;
  liveBytes -= malloc_usable_size(block);
  std::free(block);
}
void operator delete(void* block, std::size_t) noexcept { operator delete(block); }

BENCHMARK_MAIN();

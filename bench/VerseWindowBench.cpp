// The verse text window for a changed reference: the lookup in the Bible and the text laid
// out and painted, on references never looked up before and on one seen already.

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <QWidget>

#include "bench/BenchDialogs.h"
#include "editing/VerseTextCompanion.h"
#include "editing/VerseTextOption.h"
#include "scripture/KjvVerseCounts.h"
#include "windowing/TDialog.h"

namespace {

constexpr int kBooks = 66;

struct Reference {
  int book;
  std::string chapterVerse;
};

// Every verse of the Bible one at a time, or every chapter whole.
std::vector<Reference> EveryReference(bool wholeChapters) {
  std::vector<Reference> references;
  for (int book = 1; book <= kBooks; ++book) {
    const std::vector<int> verses = KjvVerseCounts(book);
    for (std::size_t chapter = 1; chapter <= verses.size(); ++chapter) {
      if (wholeChapters) {
        references.push_back({book, std::to_string(chapter)});
        continue;
      }
      for (int verse = 1; verse <= verses[chapter - 1]; ++verse) {
        references.push_back({book, std::to_string(chapter) + ":" + std::to_string(verse)});
      }
    }
  }
  return references;
}

// Follows each reference in turn; each iteration is a reference the window has not shown.
void FollowEach(benchmark::State& state, const std::vector<Reference>& references) {
  TheVerseTextOption() = {true, ""};
  TDialog dialog(nullptr, "EDITQUESTION");
  VerseTextCompanion companion(dialog);
  QWidget* window = companion.Window().Widget();
  window->show();
  std::size_t next = 0;
  std::chrono::steady_clock::duration slowest{};
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const Reference& reference = references[next++ % references.size()];
    companion.Follow(reference.book, reference.chapterVerse);
    benchmark::DoNotOptimize(window->grab());
    slowest = std::max(slowest, std::chrono::steady_clock::now() - start);
  }
  // The budget holds for every change, not on average.
  state.counters["slowest_ms"] = std::chrono::duration<double, std::milli>(slowest).count();
}

void BM_NewVerse(benchmark::State& state) { FollowEach(state, EveryReference(false)); }
BENCHMARK(BM_NewVerse)->Iterations(3000)->Unit(benchmark::kMillisecond);

void BM_NewWholeChapter(benchmark::State& state) { FollowEach(state, EveryReference(true)); }
BENCHMARK(BM_NewWholeChapter)->Iterations(1000)->Unit(benchmark::kMillisecond);

// The longest chapter, Ps 119, and a verse range typed one key after another.
void BM_SeenReference(benchmark::State& state) {
  FollowEach(state, {{19, "119"}, {43, "3:1"}, {43, "3:16"}, {43, "3:16-"}, {43, "3:16-1"},
                     {43, "3:16-18"}});
}
BENCHMARK(BM_SeenReference)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunDialogBenchmarks(argc, argv); }

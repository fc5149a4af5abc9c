// The verse text of a reference the editor has just been given, and qvr export of 100,000
// questions with --verse-text KJV beside the same export without it. Two banks: one that
// names a different verse of a different book on each line (12,896 verses in all), the worst
// case for the caches, and the sample bank repeated, which names its 68 references over and
// over as a season's bank does.
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/BenchQuestionFile.h"
#include "bench/RatioReporter.h"
#include "scripture/BibleLibrary.h"
#include "scripture/KjvVerseCounts.h"

namespace {

constexpr int kQuestionCount = 100000;
constexpr int kExportRuns = 5;

// Every verse of the KJV as book and chapter:verse, in an order that hops between books.
std::vector<std::pair<int, std::string>> HoppingVerses() {
  std::vector<std::vector<std::pair<int, std::string>>> books;
  for (int book = 1; book <= 66; ++book) {
    std::vector<std::pair<int, std::string>>& verses = books.emplace_back();
    const std::vector<int> counts = KjvVerseCounts(book);
    for (std::size_t chapter = 0; chapter < counts.size(); ++chapter) {
      for (int verse = 1; verse <= counts[chapter]; ++verse) {
        verses.emplace_back(book, std::to_string(chapter + 1) + ":" + std::to_string(verse));
      }
    }
  }
  std::vector<std::pair<int, std::string>> hopping;
  for (std::size_t round = 0; hopping.size() < 31102; ++round) {
    for (const auto& verses : books) {
      if (round < verses.size()) hopping.push_back(verses[round]);
    }
  }
  return hopping;
}

// Each iteration asks for a verse not asked for before, in another book than the last.
void LookUpAChangedReference(benchmark::State& state) {
  setenv("SWORD_PATH", "/usr/share/sword", 1);
  BibleLibrary library;
  const Bible* kjv = library.Find("KJV");
  if (kjv == nullptr) return state.SkipWithError("no KJV installed");
  const std::vector<std::pair<int, std::string>> verses = HoppingVerses();
  std::size_t next = 0;
  for (auto _ : state) {
    const auto& [book, chapterVerse] = verses[next++ % verses.size()];
    benchmark::DoNotOptimize(library.Look(*kjv, book, chapterVerse));
  }
}
BENCHMARK(LookUpAChangedReference)->Unit(benchmark::kMicrosecond)->Iterations(2000);

void RunExport(benchmark::State& state, const std::string& options, const std::string& bank) {
  setenv("SWORD_PATH", "/usr/share/sword", 1);
  const std::string command = std::string(QVR_PROGRAM) + " export " + options + " " + bank + " >/dev/null";
  for (auto _ : state) {
    if (std::system(command.c_str()) != 0) state.SkipWithError(command.c_str());
  }
}

const std::string& HoppingBank() { return BenchQuestionFile(kQuestionCount); }
const std::string& SampleBank() { return RepeatedSampleFile(QVR_SAMPLE_BANK, kQuestionCount); }

void ExportHopping(benchmark::State& state) { RunExport(state, "", HoppingBank()); }
void ExportHoppingVerseText(benchmark::State& state) { RunExport(state, "--verse-text KJV", HoppingBank()); }
void ExportSample(benchmark::State& state) { RunExport(state, "", SampleBank()); }
void ExportSampleVerseText(benchmark::State& state) { RunExport(state, "--verse-text KJV", SampleBank()); }

void ExportRuns(benchmark::internal::Benchmark* b) {
  b->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(kExportRuns)->ReportAggregatesOnly(true)->UseRealTime();
}
BENCHMARK(ExportHopping)->Apply(ExportRuns);
BENCHMARK(ExportHoppingVerseText)->Apply(ExportRuns);
BENCHMARK(ExportSample)->Apply(ExportRuns);
BENCHMARK(ExportSampleVerseText)->Apply(ExportRuns);

}  // namespace

int main(int argc, char** argv) {
  return RunWithRatios(argc, argv, {{"ExportHoppingVerseText", "ExportHopping"},
                                    {"ExportSampleVerseText", "ExportSample"}});
}

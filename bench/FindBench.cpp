#include <fcntl.h>
#include <unistd.h>

#include <numeric>
#include <vector>

#include <benchmark/benchmark.h>


#include "bench/BenchDialogs.h"
#include "bench/BenchQuestionFile.h"
#include "dialogs/PrivateMessages.h"
#include "questionlist/FindDialogIds.h"
#include "questionlist/QuestionListIds.h"
#include "questionlist/QuestionListUndo.h"
#include "questionlist/TFindAllDialog.h"
#include "questionlist/TQuestionListDialog.h"
#include "questions/QuestionFileReader.h"
#include "questions/QuestionMatch.h"
#include "questions/QuestionSearch.h"
#include "questions/QuestionStore.h"
#include "shell/TMainWindow.h"

namespace {

constexpr int kBank = 1000000;

// The store holds the bench bank of count questions.
void LoadBank(int count) {
  QuestionList& questions = TheQuestionList();
  if (questions.QuestionCount() == static_cast<std::size_t>(count)) return;
  questions.ClearQuestions();
  const int file = open(BenchQuestionFile(count).c_str(), O_RDONLY);
  ReadQuestionFile(file, [&questions](const QuestionFields& fields, std::size_t) { questions.AppendQuestion(fields); });
  close(file);
}

MatchCriteria Criteria(const char* text, MatchCase letterCase, MatchWords words = MatchWords::Anywhere) {
  MatchCriteria criteria;
  criteria.text = text;
  criteria.letterCase = letterCase;
  criteria.words = words;
  return criteria;
}

// Find Next over every question of the bank, none matching: the slowest search there is.
void BM_FindNextNoMatch(benchmark::State& state) {
  LoadBank(kBank);
  const QuestionMatcher matcher(Criteria("tabernacle of zion", static_cast<MatchCase>(state.range(0))));
  for (auto _ : state) {
    benchmark::DoNotOptimize(FindNextQuestion(TheQuestionList(), matcher, 0, SearchDirection::Forward));
  }
  state.SetItemsProcessed(state.iterations() * kBank);
}
BENCHMARK(BM_FindNextNoMatch)->ArgName("exact")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Find All of a word many questions hold, as whole words with case ignored.
void BM_FindAll(benchmark::State& state) {
  LoadBank(kBank);
  const QuestionMatcher matcher(Criteria("the", MatchCase::Ignore, MatchWords::Whole));
  std::size_t found = 0;
  for (auto _ : state) found = FindAllQuestions(TheQuestionList(), matcher).size();
  state.counters["found"] = static_cast<double>(found);
  state.SetItemsProcessed(state.iterations() * kBank);
}
BENCHMARK(BM_FindAll)->Unit(benchmark::kMillisecond);

// The Find All list of a million matches, opened and painted; beside BM_FillList of the
// question list bench.
void BM_OpenFindAllList(benchmark::State& state) {
  LoadBank(kBank);
  TMainWindow mainWindow;
  mainWindow.Create();
  std::vector<std::size_t> found(kBank);
  std::iota(found.begin(), found.end(), std::size_t{0});
  for (auto _ : state) {
    TFindAllDialog dialog(&mainWindow, found);
    WhenListed(dialog, kFoundList, kBank, [&dialog] { PaintList(dialog); });
    dialog.Execute();
  }
}
BENCHMARK(BM_OpenFindAllList)->Unit(benchmark::kMillisecond);

// Undo in the list of a Delete of 100,000 selected questions: the marks back, the entries shown
// anew and selected. The questions deleted are neighbours (spacing 1) or every second one, the
// most ranges a selection of them can take.
void BM_UndoDeleteInList(benchmark::State& state) {
  const std::size_t spacing = static_cast<std::size_t>(state.range(0));
  constexpr int kDeleted = 100000;
  LoadBank(kBank);
  TMainWindow mainWindow;
  mainWindow.Create();
  TQuestionListDialog dialog(&mainWindow, "QUESTIONLIST", LoadMode::Show);
  CurrentListDialog = &dialog;
  WhenListed(dialog, kQuestionListBox, kBank, [&] {
    for (auto _ : state) {
      state.PauseTiming();
      std::vector<EditStep::Mark> marks;
      for (std::size_t n = 0; n < kDeleted; ++n) {
        marks.push_back({n * spacing, TheQuestionList().QuestionAt(n * spacing).deleted});
        TheQuestionList().MarkQuestionDeleted(n * spacing);
      }
      TheEditHistory().RecordDelete(std::move(marks));
      state.ResumeTiming();
      UndoInList(dialog);
    }
  });
  dialog.Execute();
  TheEditHistory().Clear();
}
BENCHMARK(BM_UndoDeleteInList)->ArgName("spacing")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunDialogBenchmarks(argc, argv); }

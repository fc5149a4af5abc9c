#include <string>

#include <sys/resource.h>

#include <benchmark/benchmark.h>

#include "bench/BenchDialogs.h"
#include "bench/BenchQuestionFile.h"
#include "dialogs/PrivateMessages.h"
#include "questionlist/QuestionListIds.h"
#include "questionlist/TQuestionListDialog.h"
#include "questions/QuestionStore.h"
#include "shell/TMainWindow.h"
#include "windowing/MessageBox.h"

namespace {

void FillStore(int count) {
  QuestionList& questions = TheQuestionList();
  questions.ClearQuestions();
  for (int i = 0; i < count; ++i) {
    QuestionFields fields;
    SetField(fields.book, "C1");
    SetField(fields.question, "Question " + std::to_string(i) + ": who was made first?");
    questions.AppendQuestion(fields);
  }
}

// The list of a large bank: filling and painting it, and marking every question deleted with a Yes to
// each confirmation through the message box seam. Both grow linearly with the count.
void BM_FillList(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  TMainWindow mainWindow;
  mainWindow.Create();
  FillStore(count);
  for (auto _ : state) {
    TQuestionListDialog dialog(&mainWindow, "QUESTIONLIST", LoadMode::Show);
    CurrentListDialog = &dialog;
    WhenListed(dialog, kQuestionListBox, count, [&dialog] { PaintList(dialog); });
    dialog.Execute();
  }
  state.SetItemsProcessed(state.iterations() * count);
  state.SetComplexityN(count);
}
BENCHMARK(BM_FillList)
    ->RangeMultiplier(10)->Range(10000, 1000000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

void BM_DeleteEveryEntry(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  TMainWindow mainWindow;
  mainWindow.Create();
  SetMessageBoxResponder([](const MessageBoxRequest&) { return IDYES; });
  for (auto _ : state) {
    state.PauseTiming();
    FillStore(count);
    TQuestionListDialog dialog(&mainWindow, "QUESTIONLIST", LoadMode::Show);
    CurrentListDialog = &dialog;
    WhenListed(dialog, kQuestionListBox, count, [&] {
      dialog.SetSel(kQuestionListBox, -1, true);
      state.ResumeTiming();
      TMessage click = ControlNotification(kDeleteButton, BN_CLICKED);
      dialog.Dispatch(click);
      state.PauseTiming();
    });
    dialog.Execute();
    state.ResumeTiming();
  }
  SetMessageBoxResponder({});
  state.SetItemsProcessed(state.iterations() * count);
  state.SetComplexityN(count);
}
BENCHMARK(BM_DeleteEveryEntry)
    ->RangeMultiplier(10)->Range(10000, 1000000)->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond)->Iterations(2);

// Open to a painted list, as File Open does after the file dialog: the dialog loads the file
// in load mode, runs, fills its list and paints it. "bytes_per_question" is the peak resident
// memory of the process over the count of the largest bank opened so far.
void BM_OpenToPaintedList(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  TMainWindow mainWindow;
  mainWindow.Create();
  CurrentFilePath() = BenchQuestionFile(count);
  for (auto _ : state) {
    TQuestionListDialog dialog(&mainWindow, "QUESTIONLIST", LoadMode::Load);
    CurrentListDialog = &dialog;
    WhenListed(dialog, kQuestionListBox, count, [&dialog] { PaintList(dialog); });
    dialog.Execute();
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["bytes_per_question"] = 1024.0 * static_cast<double>(usage.ru_maxrss) / count;
  state.SetComplexityN(count);
}
BENCHMARK(BM_OpenToPaintedList)
    ->RangeMultiplier(10)->Range(10000, 1000000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunDialogBenchmarks(argc, argv); }

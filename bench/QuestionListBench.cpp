#include <functional>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTimer>

#include "questionlist/PrivateMessages.h"
#include "questionlist/QuestionListIds.h"
#include "questionlist/TQuestionListDialog.h"
#include "questions/QuestionStore.h"
#include "resources/ProgramResources.h"
#include "shell/TMainWindow.h"
#include "windowing/MessageBox.h"
#include "windowing/StandardIds.h"

namespace {

void FillStore(int count) {
  QuestionList& questions = TheQuestionList();
  questions.ClearQuestions();
  for (int i = 0; i < count; ++i) {
    QuestionFields fields;
    SetField(fields.book, "C1");
    SetField(fields.question, "Question " + std::to_string(i) + ": who was made first?");
    questions.AppendQuestion(std::make_unique<TQVREDataObj>(fields));
  }
}

// Waits inside the list dialog's loop until it is filled, then runs the step and closes it.
void WhenFilled(TQuestionListDialog& dialog, int count, const std::function<void()>& step) {
  QTimer::singleShot(0, [&dialog, count, step] {
    if (dialog.GetCount(kQuestionListBox) < count) {
      WhenFilled(dialog, count, step);
      return;
    }
    step();
    dialog.CloseDialog(IDCANCEL);
  });
}

// The list of a season's bank: filling it, and marking every question deleted with a Yes to
// each confirmation. Both should grow linearly with the count.
void BM_FillList(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  TMainWindow mainWindow;
  mainWindow.Create();
  FillStore(count);
  for (auto _ : state) {
    TQuestionListDialog dialog(&mainWindow, "QUESTIONLIST", LoadMode::Show);
    CurrentListDialog = &dialog;
    WhenFilled(dialog, count, [] {});
    dialog.Execute();
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FillList)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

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
    WhenFilled(dialog, count, [&] {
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
}
BENCHMARK(BM_DeleteEveryEntry)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  InstallProgramResources();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

#include "bench/BenchDialogs.h"

#include <benchmark/benchmark.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QTimer>

#include "resources/ProgramResources.h"
#include "windowing/CoreNotices.h"
#include "windowing/StandardIds.h"
#include "windowing/TDialog.h"
#include "windowing/WindowImpl.h"

void WhenListed(TDialog& dialog, int listId, int count, const std::function<void()>& step) {
  QTimer::singleShot(0, [&dialog, listId, count, step] {
    if (dialog.GetCount(listId) < count) {
      WhenListed(dialog, listId, count, step);
      return;
    }
    step();
    dialog.CloseDialog(IDCANCEL);
  });
}

void PaintList(TDialog& dialog) {
  if (auto* list = dialog.Impl().widget->findChild<QAbstractItemView*>()) list->viewport()->repaint();
}

int RunDialogBenchmarks(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  InstallProgramResources();
  BindCoreNoticesToWindowing();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

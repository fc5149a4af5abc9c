// An editor for a test to kill: recovery_child FOLDER CHANGES [KEPT_BYTES]. It opens
// FOLDER/bank.qus in the real question list, keeps its recovery records in FOLDER/state, and
// makes the first CHANGES of its changes (a Delete, an Edit, an Add, an Undo, a Redo), writing
// after each what a save would write to FOLDER/expected-N.qus. Then it writes FOLDER/ready and
// waits to be killed; given KEPT_BYTES, it makes one more change instead and is killed in the
// middle of that change's append, once KEPT_BYTES are written.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <Qt>

#include "questionlist/QuestionListIds.h"
#include "questions/QuestionFileWriter.h"
#include "questions/QuestionStore.h"
#include "questions/StoreRecovery.h"
#include "tests/questionlist/DialogDriver.h"
#include "tests/support/DialogControls.h"
#include "tests/support/InjectedFault.h"
#include "tests/support/MessageBoxRecorder.h"

namespace {

void SelectOnly(TDialog& list, int entry) { list.SelectEntries(kQuestionListBox, {&entry, 1}); }

// What a save would write now, kept as path; the store's view of its file stays as it was.
void WriteExpected(const std::filesystem::path& path) {
  const FileVersion opened = OpenedVersion();
  if (WriteQuestionFile(path.string(), nullptr) != kSaved) std::abort();
  OpenedVersion() = opened;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const std::filesystem::path folder = argv[1];
  const int changes = std::atoi(argv[2]);
  const bool killInAppend = argc > 3;
  const std::size_t keptBytes = killInAppend ? std::strtoull(argv[3], nullptr, 10) : 0;

  const MessageBoxRecorder boxes;  // every Delete confirmed
  DialogDriver driver;
  RecoveryFolder() = (folder / "state").string();
  CurrentFilePath() = (folder / "bank.qus").string();
  driver.RunList(LoadMode::Load, [&](TQuestionListDialog& list) {
    const std::vector<std::function<void()>> steps = {
        [&] {
          SelectOnly(list, 0);
          ClickButton(list, kDeleteButton);
        },
        [&] {
          SelectOnly(list, 1);
          driver.SaveQuestionText("Who built the ark of gopher wood?");
          ClickButton(list, kEditButton);
        },
        [&] {
          driver.SaveNewQuestion("Who came by night?");
          ClickButton(list, kAddButton);
        },
        [&] { PressKey(list, kQuestionListBox, Qt::Key_Z, Qt::ControlModifier); },
        [&] { PressKey(list, kQuestionListBox, Qt::Key_Y, Qt::ControlModifier); },
    };
    for (int n = 0; n < changes; ++n) {
      steps[static_cast<std::size_t>(n)]();
      WriteExpected(folder / ("expected-" + std::to_string(n) + ".qus"));
    }
    if (killInAppend) {
      // The record's first write is its start; a change's own frame is the next.
      const InjectedFault kill(changes == 0 ? 2 : 1, InjectedFault::KeptBytes{keptBytes});
      steps[static_cast<std::size_t>(changes)]();
      std::abort();  // the kill should have come
    }
    std::ofstream(folder / "ready") << "ready";
    for (;;) pause();
  });
  return 1;
}

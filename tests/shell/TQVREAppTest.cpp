#include "shell/TQVREApp.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include <QObject>
#include <QSize>
#include <QWidget>

#include "dialogs/PrivateMessages.h"
#include "questionlist/QuestionListIds.h"
#include "questionlist/TQuestionListDialog.h"
#include "questions/QuestionStore.h"
#include "resources/ProgramResources.h"
#include "shell/RunFileDialog.h"
#include "tests/shell/MainWindowFixture.h"
#include "tests/support/RunWhen.h"
#include "tests/support/TempDir.h"
#include "windowing/FileDialog.h"
#include "windowing/MessageBox.h"
#include "windowing/StandardIds.h"
#include "windowing/TWindow.h"
#include "windowing/WindowImpl.h"

namespace {

struct SeenBox {
  std::string title;
  std::string text;
  bool mainWindowShown;
  QSize mainWindowOuterSize;  // frame included
};

// What one run of the program showed before its main window was closed.
struct StartUp {
  // Stays -1 until the program's event loop has returned, so a 0 is a real exit code.
  int exitCode = -1;
  std::vector<SeenBox> boxes;
  int listRuns = 0;
  std::vector<std::string> listed;  // the entries of the list dialog, when one ran
  std::size_t boxesBeforeList = 0;
  std::string filePathWhileListed;
};

// Runs the program with the arguments after its name. A list dialog is closed once it is
// filled; the main window is closed as soon as `finished` holds.
StartUp RunStartUp(const std::vector<std::string>& arguments,
                   std::function<bool(const StartUp&)> finished) {
  StartUp run;
  int argc = 0;
  TheQuestionList().ClearQuestions();
  CurrentFilePath().clear();
  TQVREApp app(argc, nullptr, ReadStartOptions(arguments));
  const QObject runScope;
  SetMessageBoxResponder([&](const MessageBoxRequest& request) {
    TWindow* main = app.MainWindow();
    const QWidget* mainWidget = main != nullptr ? main->Impl().widget.data() : nullptr;
    run.boxes.push_back({request.title, request.text, mainWidget && mainWidget->isVisible(),
                         mainWidget ? mainWidget->frameGeometry().size() : QSize()});
    return IDOK;
  });
  const auto listFilled = [] {
    return CurrentListDialog != nullptr && CurrentListDialog->IsRunning() &&
           static_cast<std::size_t>(CurrentListDialog->GetCount(kQuestionListBox)) ==
               TheQuestionList().QuestionCount();
  };
  RunWhen(listFilled, [&] {
    ++run.listRuns;
    for (int i = 0; i < CurrentListDialog->GetCount(kQuestionListBox); ++i) {
      run.listed.push_back(CurrentListDialog->GetString(kQuestionListBox, i));
    }
    run.boxesBeforeList = run.boxes.size();
    run.filePathWhileListed = CurrentFilePath();
    CurrentListDialog->CloseDialog(IDCANCEL);
  }, &runScope);
  RunWhen([&] { return app.MainWindow() != nullptr && finished(run); },
          [&] { app.MainWindow()->CloseWindow(); }, &runScope);
  run.exitCode = app.Run();
  SetMessageBoxResponder({});
  return run;
}

// For runs that only need to start: the main window is closed as soon as it exists.
bool AtOnce(const StartUp&) { return true; }

TEST(TQVREAppTest, MissingTableIsBuiltAndLoadedOverTheShownMainWindow) {
  TempDir dir;
  const StartUp run = RunStartUp({}, AtOnce);
  EXPECT_EQ(run.exitCode, 0);
  ASSERT_EQ(run.boxes.size(), 1u);
  EXPECT_EQ(run.boxes[0].title, "REFBUILD message");
  EXPECT_TRUE(run.boxes[0].mainWindowShown);
  EXPECT_EQ(run.boxes[0].mainWindowOuterSize, QSize(350, 350));
  EXPECT_EQ(std::filesystem::file_size(dir.File("QVREVAL.DTA")), 20234u);
  EXPECT_EQ(run.listRuns, 0);
  EXPECT_TRUE(CurrentFilePath().empty());
}

// A directory under the table's name is present but cannot be read as a file. The three boxes come
// in a fixed order, from the loading code up to the start-up code, and the program still exits
// with 0.
TEST(TQVREAppTest, TableThatCannotBeLoadedIsReportedAndTheProgramRunsOn) {
  TempDir dir;
  std::filesystem::create_directory(dir.File("QVREVAL.DTA"));
  const StartUp run = RunStartUp({}, AtOnce);
  EXPECT_EQ(run.exitCode, 0);
  ASSERT_EQ(run.boxes.size(), 3u);
  EXPECT_EQ(run.boxes[0].text, "Something is wrong with the validation file.");
  EXPECT_EQ(run.boxes[1].text, "Something is wrong with the validation file");
  EXPECT_EQ(run.boxes[1].title, "ROZOZADA response");
  EXPECT_EQ(run.boxes[2].text, "Unable to load Reference Validation Table");
  EXPECT_EQ(run.boxes[2].title, "Initialization Error");
  EXPECT_TRUE(run.boxes[0].mainWindowShown);
}

TEST(TQVREAppTest, FileOnTheCommandLineIsListedAfterTheTableIsLoaded) {
  TempDir dir;
  dir.Write("quiz.qus", QuestionLine("Who was made first?") + QuestionLine("Who built the ark?"));
  const StartUp run = RunStartUp({"quiz.qus"}, [](const StartUp& r) { return r.listRuns == 1; });
  EXPECT_EQ(run.exitCode, 0);
  // An entry is the question's index in a field five wide, a tab, a dash, a tab and the question
  // text.
  EXPECT_EQ(run.listed,
            (std::vector<std::string>{"    0\t-\tWho was made first?", "    1\t-\tWho built the ark?"}));
  // The table was built, with its message, before the file was read.
  EXPECT_EQ(run.boxesBeforeList, 1u);
  ASSERT_EQ(run.boxes.size(), 1u);
  EXPECT_EQ(run.boxes[0].title, "REFBUILD message");
  // Kept whole for Save, as the file dialog gives it.
  EXPECT_EQ(run.filePathWhileListed, dir.File("quiz.qus"));
}

TEST(TQVREAppTest, MissingFileOnTheCommandLineGetsTheMessageOfOpenAndNothingIsOpen) {
  TempDir dir;
  // The first box is the one for the built table, so the run waits for a second, the open error,
  // before it closes the window.
  const StartUp run = RunStartUp({dir.File("gone.qus")},
                                 [](const StartUp& r) { return r.boxes.size() == 2; });
  EXPECT_EQ(run.exitCode, 0);
  ASSERT_EQ(run.boxes.size(), 2u);
  EXPECT_EQ(run.boxes[1].title + ": " + run.boxes[1].text,
            "TQVREApp response: Error opening input file! --No such file or directory\n\n"
            "File name = " + dir.File("gone.qus"));
  EXPECT_EQ(run.listRuns, 0);
  EXPECT_TRUE(CurrentFilePath().empty());
}

TEST(TQVREAppTest, DesktopStartWorksInItsOwnDataFolderAndDialogsStartInDocuments) {
  TempDir dir;
  const std::filesystem::path data = dir.Path() / "data";
  std::filesystem::create_directory(dir.Path() / "Documents");
  // The environment has to be in place before the program starts, so that its folders fall inside
  // the temporary directory.
  setenv("HOME", dir.Path().c_str(), 1);
  setenv("XDG_DATA_HOME", data.c_str(), 1);
  setenv("XDG_CONFIG_HOME", (dir.Path() / "config").c_str(), 1);
  RunStartUp({"--desktop"}, AtOnce);
  // The program changes the working directory to its data folder. That is noted first, and then
  // the test goes back to the directory it began in.
  const std::filesystem::path folder = std::filesystem::current_path();
  std::filesystem::current_path(dir.Path());

  EXPECT_EQ(folder.parent_path(), data);
  EXPECT_TRUE(std::filesystem::exists(folder / "QVREVAL.DTA"));
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "QVREVAL.DTA"));
  std::string dialogStart;
  // The run itself shows no file dialog, so one is asked for afterwards. With no InitialDir in the
  // request, it starts in Documents and not in the data folder.
  SetFileDialogResponder([&](const FileDialogOptions& options) {
    dialogStart = options.startDirectory;
    return FileDialogOutcome{};
  });
  FileDialogRequest request;
  request.Mode = kFileDialogOpenStyle;
  request.FilterResource = kFileFilterString;
  RunFileDialog(request);
  SetFileDialogResponder({});
  EXPECT_EQ(dialogStart, (dir.Path() / "Documents").string());
}

}  // namespace

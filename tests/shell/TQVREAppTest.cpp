#include "shell/TQVREApp.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <QTimer>
#include <QWidget>

#include "windowing/MessageBox.h"
#include "windowing/TWindow.h"
#include "windowing/WindowImpl.h"
#include "tests/support/TempDir.h"

namespace {

struct SeenBox {
  std::string title;
  std::string text;
  bool mainWindowShown;
};

// Runs the program until its main window is shown and idle, then closes it; gives every
// message box of the start-up with whether the main window was already on the screen.
std::vector<SeenBox> RunStartUp(int& exitCode) {
  std::vector<SeenBox> seen;
  int argc = 0;
  TQVREApp app(argc, nullptr);
  SetMessageBoxResponder([&](const MessageBoxRequest& request) {
    TWindow* main = app.MainWindow();
    seen.push_back({request.title, request.text,
                    main != nullptr && main->Impl().widget && main->Impl().widget->isVisible()});
    return IDOK;
  });
  QTimer::singleShot(0, [&] { app.MainWindow()->CloseWindow(); });
  exitCode = app.Run();
  SetMessageBoxResponder({});
  return seen;
}

TEST(TQVREAppTest, MissingTableIsBuiltAndLoadedOverTheShownMainWindow) {
  TempDir dir;
  int exitCode = -1;
  const std::vector<SeenBox> seen = RunStartUp(exitCode);
  EXPECT_EQ(exitCode, 0);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].title, "REFBUILD message");
  EXPECT_TRUE(seen[0].mainWindowShown);
  EXPECT_EQ(std::filesystem::file_size(dir.File("QVREVAL.DTA")), 20234u);
}

TEST(TQVREAppTest, TableThatCannotBeLoadedIsReportedAndTheProgramRunsOn) {
  TempDir dir;
  std::filesystem::create_directory(dir.File("QVREVAL.DTA"));
  int exitCode = -1;
  const std::vector<SeenBox> seen = RunStartUp(exitCode);
  EXPECT_EQ(exitCode, 0);
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].text, "Something is wrong with the validation file.");
  EXPECT_EQ(seen[1].text, "Something is wrong with the validation file");
  EXPECT_EQ(seen[1].title, "ROZOZADA response");
  EXPECT_EQ(seen[2].text, "Unable to load Reference Validation Table");
  EXPECT_EQ(seen[2].title, "Initialization Error");
  EXPECT_TRUE(seen[0].mainWindowShown);
}

}  // namespace

/*
 * Runs a small application through TApplication::Run and checks how its status becomes the exit
 * code. A null main window or a failing InitInstance leads to an error box, answered by the
 * recorder, while a normal window keeps the loop running until a timer closes it.
 */
#include "windowing/TApplication.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include "windowing/TWindow.h"
#include "windowing/WindowImpl.h"
#include "tests/support/MessageBoxRecorder.h"

namespace {

enum class Outcome { NoWindow, WindowThatCloses, FailingSetup };

class SampleApp : public TApplication {
 public:
  SampleApp(Outcome outcome, int& argc, char** argv)
      : TApplication("SampleApp", argc, argv), outcome(outcome) {}

 protected:
  void InitInstance() override {
    TApplication::InitInstance();
    // The base call comes first and an error it set is kept; -5 replaces only a zero status.
    if (Status == 0 && outcome == Outcome::FailingSetup) Status = -5;
  }
  std::unique_ptr<TWindow> InitMainWindow() override {
    if (outcome == Outcome::NoWindow) return nullptr;
    auto window = std::make_unique<TWindow>(nullptr, "Main");
    window->Attr = {10, 10, 200, 100, WS_OVERLAPPEDWINDOW, ""};
    return window;
  }

 private:
  Outcome outcome;
};

TEST(TApplicationTest, NonZeroStatusShowsTheErrorBoxAndIsTheExitCode) {
  struct Case {
    Outcome outcome;
    int status;
  };
  // SampleApp sets -5 itself, while -3 has to come from the base class when InitMainWindow returns
  // null.
  for (const Case& c : {Case{Outcome::NoWindow, -3}, Case{Outcome::FailingSetup, -5}}) {
    MessageBoxRecorder recorder;
    int argc = 0;
    SampleApp app(c.outcome, argc, nullptr);
    EXPECT_EQ(app.Run(), c.status);
    ASSERT_EQ(recorder.Boxes().size(), 1u);
    EXPECT_EQ(recorder.Boxes()[0].text,
              "Error received: error code = " + std::to_string(c.status) + "\nOK to proceed ?");
    EXPECT_EQ(recorder.Boxes()[0].title, "SampleApp");
    // The low four bits are 4, not MB_OK, so without a scripted answer the recorder returns IDYES.
    EXPECT_EQ(recorder.Boxes()[0].style, 0x14u);
    EXPECT_EQ(recorder.Boxes()[0].kind, MessageBoxKind::Plain);
  }
}

TEST(TApplicationTest, MessageLoopRunsUntilTheMainWindowCloses) {
  MessageBoxRecorder recorder;
  int argc = 0;
  SampleApp app(Outcome::WindowThatCloses, argc, nullptr);
  QTimer::singleShot(0, [&] {
    ASSERT_NE(app.MainWindow(), nullptr);
    EXPECT_TRUE(app.MainWindow()->Impl().widget->isVisible());
    app.MainWindow()->CloseWindow();
  });
  EXPECT_EQ(app.Run(), 0);
  EXPECT_TRUE(recorder.Boxes().empty());
}

}  // namespace

/*
 * Drives a window through its real menu actions, posted messages and key clicks, then checks where
 * each one ended up. RecordingWindow answers command 201 and message 600 and logs whatever reaches
 * DefWndProc, so a test can tell an answered message from an unanswered one by which list it lands
 * in. The fixture installs the test templates before each test, because the menu and accelerator
 * table are looked up by name.
 */
#include "windowing/TWindow.h"

#include <gtest/gtest.h>

#include <vector>

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>

#include "windowing/StandardIds.h"
#include "windowing/WindowImpl.h"
#include "tests/windowing/TestResources.h"

namespace {

class RecordingWindow : public TWindow {
 public:
  RecordingWindow() : TWindow(nullptr, "Recorder") {
    Attr = {50, 50, 300, 200, WS_OVERLAPPEDWINDOW, "MENU"};
    Respond(ResponseKind::Command, 201, &RecordingWindow::HandleOpen);
    Respond(ResponseKind::Message, 600, &RecordingWindow::HandleMessage);
  }
  // Refuses to close until a test sets allowClose, and counts how often the window was asked.
  bool CanClose() override {
    ++closeChecks;
    return allowClose;
  }
  std::vector<unsigned> defaults;
  std::vector<std::string> handled;
  int closeChecks = 0;
  bool allowClose = false;

 protected:
  // Logs a command by its id, taken from wParam, and any other message by its number, so both
  // kinds share one list. The call to the base class keeps the normal default handling running.
  void DefWndProc(TMessage& message) override {
    defaults.push_back(message.message == WM_COMMAND ? message.wParam : message.message);
    TWindow::DefWndProc(message);
  }

 private:
  void HandleOpen() { handled.push_back("open"); }
  void HandleMessage(TMessage& message) { handled.push_back("message " + std::to_string(message.wParam)); }
};

// The at() lookup throws for a command without a menu item, so a wrong id fails the test instead
// of yielding a null action.
QAction* MenuAction(RecordingWindow& window, unsigned command) {
  return window.Impl().menuItems.at(command);
}

class TWindowTest : public ::testing::Test {
 protected:
  void SetUp() override { InstallTestResources(); }
};

TEST_F(TWindowTest, MenuItemsSendTheirCommandsAndKeepTheirInitialStates) {
  RecordingWindow window;
  ASSERT_TRUE(window.Create());
  EXPECT_TRUE(window.IsMenuItemEnabled(201));
  EXPECT_FALSE(window.IsMenuItemEnabled(202));
  EXPECT_TRUE(window.IsMenuItemChecked(303));
  EXPECT_EQ(MenuAction(window, 201)->text(), "&Open");

  // 201 has a response and lands in handled; 303 has none and falls through to defaults.
  MenuAction(window, 201)->trigger();
  MenuAction(window, 303)->trigger();
  EXPECT_EQ(window.handled, std::vector<std::string>{"open"});
  EXPECT_EQ(window.defaults, std::vector<unsigned>{303});
  // Choosing a checked item leaves its mark to the program.
  EXPECT_TRUE(window.IsMenuItemChecked(303));
  EXPECT_TRUE(MenuAction(window, 303)->isChecked());
  window.CheckMenuItem(303, false);
  EXPECT_FALSE(MenuAction(window, 303)->isChecked());

  window.EnableMenuItem(202, true);
  EXPECT_TRUE(window.IsMenuItemEnabled(202));
}

// Help stands at the right end of the one menu bar, and the arrow keys cross to it and back.
TEST_F(TWindowTest, MenuAtTheRightEndIsReachedWithTheArrowKeysBothWays) {
  RecordingWindow window;
  ASSERT_TRUE(window.Create());
  window.Show();
  QMenuBar* bar = static_cast<QMainWindow*>(window.Impl().widget.data())->menuBar();
  QStringList titles;
  for (QAction* action : bar->actions()) titles << action->text();
  EXPECT_EQ(titles, (QStringList{"&File", "&Options", "", "&Help"}));
  // The bar has an untitled entry between Options and Help, so Help sits at index 3 although the
  // template lists it third.
  QAction* options = bar->actions()[1];
  QAction* help = bar->actions()[3];
  EXPECT_LT(bar->width() - bar->actionGeometry(help).right(), 16);
  EXPECT_GT(bar->actionGeometry(help).left(), bar->actionGeometry(options).right() + 20);

  bar->setActiveAction(options);
  std::vector<QAction*> active;
  // Starting from Options the keys lead to Help, Options, File and Options again, passing over the
  // untitled entry both ways. The popup is fetched anew each round because crossing to another
  // title opens another menu.
  for (Qt::Key key : {Qt::Key_Right, Qt::Key_Left, Qt::Key_Left, Qt::Key_Right}) {
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr);
    QTest::keyClick(popup, key);
    active.push_back(bar->activeAction());
  }
  EXPECT_EQ(active, (std::vector<QAction*>{help, options, bar->actions()[0], options}));
}

TEST_F(TWindowTest, ExitCommandClosesOnlyWhenTheCloseCheckAgrees) {
  RecordingWindow window;
  ASSERT_TRUE(window.Create());
  window.Show();
  // allowClose starts false, so this first exit is asked about once and refused, and the window
  // has to stay visible.
  MenuAction(window, CM_EXIT)->trigger();
  EXPECT_EQ(window.closeChecks, 1);
  EXPECT_TRUE(window.Impl().widget->isVisible());
  window.allowClose = true;
  MenuAction(window, CM_EXIT)->trigger();
  EXPECT_FALSE(window.Impl().widget->isVisible());
}

TEST_F(TWindowTest, MessagesGoToTheirResponseOrTheDefaultHandler) {
  RecordingWindow window;
  // Posting only queues the messages: nothing is handled until processEvents runs. The window was
  // not created, so this path needs no widget.
  window.PostMessage(600, 9);
  window.PostMessage(111, 5);
  EXPECT_TRUE(window.handled.empty());
  QApplication::processEvents();
  EXPECT_EQ(window.handled, std::vector<std::string>{"message 9"});
  EXPECT_EQ(window.defaults, std::vector<unsigned>{111});
}

TEST_F(TWindowTest, AcceleratorKeysSendCommandsThatNobodyAnswers) {
  RecordingWindow window;
  ASSERT_TRUE(window.Create());
  window.Show();
  // The table is named "KEYS" in the resources, so the lookup has to ignore case.
  ASSERT_TRUE(window.LoadAccelerators("keys"));
  EXPECT_FALSE(window.LoadAccelerators("missing"));
  // Qt matches window shortcuts against the active window, so the window is made active before the
  // key is sent.
  QApplication::setActiveWindow(window.Impl().widget);
  QTest::keyClick(window.Impl().widget->windowHandle(), Qt::Key_F3);
  EXPECT_EQ(window.defaults, std::vector<unsigned>{24328});
}

TEST_F(TWindowTest, WindowShowsWithTheOuterSizeOfItsAttributesAndMaximizes) {
  RecordingWindow window;
  window.Attr.style = WS_OVERLAPPEDWINDOW & ~WS_THICKFRAME;
  ASSERT_TRUE(window.Create());
  window.Show();
  QWidget* frame = window.Impl().widget;
  // 300 by 200 are the width and height in Attr, and they include the frame, hence frameGeometry
  // and not size.
  EXPECT_EQ(frame->frameGeometry().size(), QSize(300, 200));
  frame->showMaximized();
  QApplication::processEvents();
  EXPECT_TRUE(frame->isMaximized());
}

}  // namespace

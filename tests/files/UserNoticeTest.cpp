#include "files/UserMessage.h"

#include <gtest/gtest.h>

#include "files/WaitCursor.h"

namespace {

// A core run without a program to show its messages, such as a library loaded by a foreign
// program, sees no box and goes on as if each box had been closed.
TEST(UserNoticeTest, UnboundMessagesAnswerAsABoxClosedWithoutAButton) {
  BindUserMessages({});
  BindWaitCursor({});
  const struct {
    unsigned style;
    int answer;
  } cases[] = {
      {MB_OK | MB_ICONQUESTION, IDOK},
      {MB_OK | MB_ICONINFORMATION, IDOK},
      {MB_YESNO | MB_ICONQUESTION, IDNO},
      {MB_YESNOCANCEL | MB_ICONEXCLAMATION, IDCANCEL},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ShowUserMessage(ActiveUserWindow(), "text", "title", c.style), c.answer) << c.style;
  }
  EXPECT_EQ(ActiveUserWindow(), nullptr);
  const CursorKeeper keeper;
  BeginBusyCursor();
  ShowWaitCursor();
  EndBusyCursor();
}

// The keeper puts back what it found, even where the pairs inside it leave the wait cursor.
TEST(UserNoticeTest, AKeeperPutsBackTheCursorItFound) {
  static bool wait = false;
  static bool kept = false;
  BindWaitCursor({[] { kept = wait; wait = true; }, [] { wait = kept; }, [] { return wait; },
                  [](bool shown) { wait = shown; }});
  {
    const CursorKeeper keeper;
    BeginBusyCursor();
    BeginBusyCursor();
    EndBusyCursor();
    EXPECT_TRUE(wait);
  }
  EXPECT_FALSE(wait);
  wait = true;
  {
    const CursorKeeper keeper;
    wait = false;
  }
  EXPECT_TRUE(wait);
}

}  // namespace

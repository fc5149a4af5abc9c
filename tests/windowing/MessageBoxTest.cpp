/*
 * Checks message boxes in two ways: through a recorder that answers in place of a user, and
 * through the real QMessageBox, whose button is pressed by a zero timer that fires inside the
 * modal loop. The tests of the real box create no recorder, and they queue the timer before the
 * call that blocks.
 */
#include "windowing/MessageBox.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QStyle>
#include <QTimer>

#include "tests/support/MessageBoxRecorder.h"

namespace {

TEST(MessageBoxTest, RecorderSeesEveryBoxAndAnswersWithTheScriptedButton) {
  MessageBoxRecorder recorder;
  recorder.Answer(IDNO);
  // The scripted IDNO is used up here, so the next box falls back on its style: MB_OK has zero low
  // bits and gives IDOK.
  EXPECT_EQ(ShowMessageBox(nullptr, "Line one\nLine two", "Title", MB_YESNO | MB_ICONQUESTION), IDNO);
  EXPECT_EQ(ShowPlainMessageBox(nullptr, "Plain", "Other", MB_OK), IDOK);
  ASSERT_EQ(recorder.Boxes().size(), 2u);
  EXPECT_EQ(recorder.Boxes()[0].text, "Line one\nLine two");
  EXPECT_EQ(recorder.Boxes()[0].title, "Title");
  // MB_YESNO is 4 and MB_ICONQUESTION is 32, hence 36.
  EXPECT_EQ(recorder.Boxes()[0].style, 36u);
  EXPECT_EQ(recorder.Boxes()[0].kind, MessageBoxKind::Program);
  EXPECT_EQ(recorder.Boxes()[1].kind, MessageBoxKind::Plain);
}

// The real box: its icon, its buttons in order, its text with the line break, and the
// result of each button.
TEST(MessageBoxTest, StylesGiveTheirIconButtonsAndResults) {
  struct Case {
    unsigned style;
    QMessageBox::Icon icon;
    std::vector<QMessageBox::StandardButton> buttons;
    QMessageBox::StandardButton press;
    int result;
  };
  // A style adds a button set in the low four bits to an icon in the next four: 35 is 32 + 3, a
  // question mark with Yes, No and Cancel, and 0x14 is 0x10 + 4, the error icon with Yes and No.
  // Style 35 comes twice to check two of its results.
  const std::vector<Case> cases = {
      {32, QMessageBox::Question, {QMessageBox::Ok}, QMessageBox::Ok, IDOK},
      {36, QMessageBox::Question, {QMessageBox::Yes, QMessageBox::No}, QMessageBox::No, IDNO},
      {35, QMessageBox::Question, {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel},
       QMessageBox::Cancel, IDCANCEL},
      {35, QMessageBox::Question, {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel},
       QMessageBox::Yes, IDYES},
      {64, QMessageBox::Information, {QMessageBox::Ok}, QMessageBox::Ok, IDOK},
      {0x14, QMessageBox::Critical, {QMessageBox::Yes, QMessageBox::No}, QMessageBox::Yes, IDYES},
  };
  for (const Case& c : cases) {
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(box->icon(), c.icon) << c.style;
      EXPECT_EQ(box->text(), "A\nB");
      EXPECT_EQ(box->windowTitle(), "T");
      std::vector<QMessageBox::StandardButton> shown;
      for (QAbstractButton* button : box->buttons()) shown.push_back(box->standardButton(button));
      // Both lists are sorted, so the check covers which buttons are present and not where they
      // stand.
      std::sort(shown.begin(), shown.end());
      auto expected = c.buttons;
      std::sort(expected.begin(), expected.end());
      EXPECT_EQ(shown, expected) << c.style;
      box->button(c.press)->click();
    });
    EXPECT_EQ(ShowMessageBox(nullptr, "A\nB", "T", c.style), c.result) << c.style;
  }
}

}  // namespace

// A short text under a longer title: the box leaves room for the whole title beside the
// title bar's buttons.
TEST(MessageBoxTest, BoxIsWideEnoughForItsTitle) {
  int width = 0;
  int titleWidth = 0;
  int buttonWidth = 0;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    QFont bold = box->font();
    bold.setBold(true);
    titleWidth = QFontMetrics(bold).horizontalAdvance(box->windowTitle());
    // A title bar button is taken to be as wide as the bar is high, and the check asks room for
    // three.
    buttonWidth = box->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, box);
    width = box->width();
    box->button(QMessageBox::Ok)->click();
  });
  ShowMessageBox(nullptr, "Nothing to print!", "Print request error", MB_OK | MB_ICONQUESTION);
  EXPECT_GE(width, titleWidth + 3 * buttonWidth);
}

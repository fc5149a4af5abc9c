#include "editing/VerseTextCompanion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QTest>

#include "editing/EditQuestionIds.h"
#include "editing/TEditQuestionDialog.h"
#include "editing/VerseTextOption.h"
#include "questionlist/QuestionListIds.h"
#include "questions/QuestionStore.h"
#include "windowing/ProgramSettings.h"
#include "windowing/StandardIds.h"
#include "windowing/WindowImpl.h"
#include "tests/questionlist/DialogDriver.h"
#include "tests/support/DialogControls.h"
#include "tests/support/TempDir.h"

namespace {

using Step = std::function<void(TEditQuestionDialog&)>;

constexpr char kJohn316[] =
    "16 For God so loved the world, that he gave his only begotten Son, that whosoever "
    "believeth in him should not perish, but have everlasting life.";

// What the verse text window shows, and where the focus is, after a step.
struct Seen {
  std::string reference;
  std::string text;
  bool windowActive = true;
  bool focusInDialog = false;
  int focus = 0;
};

class VerseTextWindowTest : public ::testing::Test {
 protected:
  VerseTextWindowTest() {
    setenv("SWORD_PATH", "/usr/share/sword", 1);
    // The main window reads the option from the settings: it is turned on after that.
    TheVerseTextOption() = {true, ""};
  }

  static QWidget* VerseWindow(const TEditQuestionDialog& edit) {
    return edit.VerseText() != nullptr ? edit.VerseText()->Window().Widget() : nullptr;
  }
  static QWidget* VerseControl(const TEditQuestionDialog& edit, int id) {
    return edit.VerseText()->Window().Control(id);
  }
  static Seen Look(TEditQuestionDialog& edit) {
    QApplication::processEvents();
    Seen seen;
    seen.reference = static_cast<QLabel*>(VerseControl(edit, kVerseReferenceLabel))->text().toStdString();
    seen.text = static_cast<QPlainTextEdit*>(VerseControl(edit, kVerseTextArea))->toPlainText().toStdString();
    seen.windowActive = VerseWindow(edit)->isActiveWindow();
    const QWidget* focused = QApplication::focusWidget();
    seen.focusInDialog = focused != nullptr && focused->window() == edit.Impl().widget.data();
    seen.focus = edit.FocusedControl();
    return seen;
  }
  static void ReplaceChapterVerse(TEditQuestionDialog& edit, const std::string& text) {
    edit.SetFocus(kChapterVerseEdit);
    PressKey(edit, kChapterVerseEdit, Qt::Key_A, Qt::ControlModifier);
    PressKey(edit, kChapterVerseEdit, Qt::Key_Backspace);
    TypeText(edit, kChapterVerseEdit, text);
  }

  // Runs one step on the dialog that Add opens, then cancels it.
  void Add(const Step& step) {
    driver.RunList(LoadMode::Show, [&](TQuestionListDialog& list) {
      driver.OnEditDialog([&](TEditQuestionDialog& edit) {
        step(edit);
        edit.CloseDialog(IDCANCEL);
      });
      ClickButton(list, kAddButton);
    });
  }

  TempDir dir;
  DialogDriver driver;
};

TEST_F(VerseTextWindowTest, FollowsWhatIsTypedAndPickedWithoutTakingTheFocus) {
  std::vector<Seen> seen;
  std::string title;
  bool shown = false;
  QPointer<QWidget> window;
  Add([&](TEditQuestionDialog& edit) {
    window = VerseWindow(edit);
    ASSERT_NE(window, nullptr);
    title = window->windowTitle().toStdString();
    shown = window->isVisible();
    seen.push_back(Look(edit));
    ReplaceChapterVerse(edit, "3:16");
    seen.push_back(Look(edit));
    edit.SetFocus(kBookCombo);
    for (const Qt::Key key : {Qt::Key_J, Qt::Key_O, Qt::Key_H, Qt::Key_N}) PressKey(edit, kBookCombo, key);
    seen.push_back(Look(edit));
    ReplaceChapterVerse(edit, "3:16-18");
    seen.push_back(Look(edit));
    ReplaceChapterVerse(edit, "3");
    seen.push_back(Look(edit));
    edit.SetFocus(kBookCombo);
    PressKey(edit, kBookCombo, Qt::Key_End);
    PressKey(edit, kBookCombo, Qt::Key_Up);
    seen.push_back(Look(edit));
    ReplaceChapterVerse(edit, "3:37");
    seen.push_back(Look(edit));
    // A click into the text, and the activation a window manager asks for on a click.
    auto* text = static_cast<QPlainTextEdit*>(VerseControl(edit, kVerseTextArea));
    QTest::mouseClick(text->viewport(), Qt::LeftButton);
    window->activateWindow();
    seen.push_back(Look(edit));
  });
  EXPECT_EQ(title, "Verse Text");
  EXPECT_TRUE(shown);
  EXPECT_TRUE(window.isNull());
  ASSERT_EQ(seen.size(), 8u);
  EXPECT_EQ(seen[0].text, "Choose a book and type the chapter and verse.");
  EXPECT_EQ(seen[1].text, "Choose a book and type the chapter and verse.");
  EXPECT_EQ(seen[2].reference, "John 3:16");
  EXPECT_EQ(seen[2].text, kJohn316);
  EXPECT_EQ(seen[3].reference, "John 3:16-18");
  EXPECT_EQ(seen[3].text.substr(0, seen[3].text.find('\n')), kJohn316);
  EXPECT_NE(seen[3].text.find("\n17 For God sent not his Son"), std::string::npos);
  EXPECT_NE(seen[3].text.find("\n18 He that believeth"), std::string::npos);
  EXPECT_EQ(seen[4].reference, "John 3");
  EXPECT_EQ(std::count(seen[4].text.begin(), seen[4].text.end(), '\n'), 35);
  EXPECT_EQ(seen[5].reference, "Ctsm 3");
  EXPECT_EQ(seen[5].text, "Ctsm has no Bible text");
  EXPECT_EQ(seen[6].text, "Ctsm has no Bible text");
  const int focus[] = {kQuestionEdit, kChapterVerseEdit, kBookCombo, kChapterVerseEdit,
                       kChapterVerseEdit, kBookCombo, kChapterVerseEdit, kChapterVerseEdit};
  for (std::size_t i = 0; i < seen.size(); ++i) {
    EXPECT_FALSE(seen[i].windowActive) << i;
    EXPECT_TRUE(seen[i].focusInDialog) << i;
    EXPECT_EQ(seen[i].focus, focus[i]) << i;
  }
}

// Right of the dialog where the screen has room, else left of it, else below it; never over it.
TEST_F(VerseTextWindowTest, StandsBesideTheDialogWithoutCoveringIt) {
  enum class Side { Right, Left, Below };
  struct Case {
    double dialogAt;  // the dialog's left edge, as a share of the room beside it on the screen
    Side side;
  };
  const Case cases[] = {{0.0, Side::Right}, {1.0, Side::Left}, {0.5, Side::Below}};
  for (const Case& c : cases) {
    QRect dialog;
    QRect verse;
    Add([&](TEditQuestionDialog& edit) {
      QWidget* widget = edit.Impl().widget.data();
      const QRect screen = widget->screen()->availableGeometry();
      const int room = screen.width() - widget->frameGeometry().width();
      widget->move(screen.left() + static_cast<int>(c.dialogAt * room), screen.top());
      QApplication::processEvents();
      dialog = widget->frameGeometry();
      verse = VerseWindow(edit)->frameGeometry();
    });
    EXPECT_FALSE(dialog.intersects(verse)) << c.dialogAt;
    EXPECT_EQ(verse.height(), dialog.height()) << c.dialogAt;
    switch (c.side) {
      case Side::Right:
        EXPECT_GT(verse.left(), dialog.right());
        EXPECT_EQ(verse.top(), dialog.top());
        break;
      case Side::Left:
        EXPECT_LT(verse.right(), dialog.left());
        EXPECT_EQ(verse.top(), dialog.top());
        break;
      case Side::Below:
        EXPECT_GT(verse.top(), dialog.bottom());
        EXPECT_EQ(verse.left(), dialog.left());
        break;
    }
  }
}

// An existing question shows its own reference; the Bible picked from the list shows at once
// and is the one the next dialog, and the next run, starts with.
TEST_F(VerseTextWindowTest, ShowsTheStoredReferenceAndKeepsTheChosenBible) {
  TheQuestionList().AppendQuestion(SampleQuestion("Who was made first?"));
  const auto editFirst = [&](const Step& step) {
    driver.RunList(LoadMode::Show, [&](TQuestionListDialog& list) {
      list.SetSel(kQuestionListBox, 0, true);
      driver.OnEditDialog([&](TEditQuestionDialog& edit) {
        step(edit);
        edit.CloseDialog(IDCANCEL);
      });
      ClickButton(list, kEditButton);
    });
  };
  Seen kjv;
  Seen web;
  std::string listed;
  editFirst([&](TEditQuestionDialog& edit) {
    kjv = Look(edit);
    auto* bibles = static_cast<QComboBox*>(VerseControl(edit, kVerseBibleList));
    for (int i = 0; i < bibles->count(); ++i) listed += bibles->itemText(i).toStdString() + " ";
    QTest::keyClick(bibles, Qt::Key_Down);
    web = Look(edit);
  });
  EXPECT_EQ(listed, "KJV WEB ");
  EXPECT_EQ(kjv.reference, "Gen 1:1");
  EXPECT_EQ(kjv.text, "1 In the beginning God created the heaven and the earth.");
  EXPECT_EQ(web.reference, "Gen 1:1");
  EXPECT_EQ(web.text, "1 In the beginning, God created the heavens and the earth.");
  EXPECT_EQ(ProgramSetting("VerseText/Bible"), "engWEB2015eb");

  TheVerseTextOption() = {};
  LoadVerseTextOption();
  TheVerseTextOption().shown = true;
  std::string chosen;
  editFirst([&](TEditQuestionDialog& edit) {
    chosen = static_cast<QComboBox*>(VerseControl(edit, kVerseBibleList))->currentText().toStdString();
    web = Look(edit);
  });
  EXPECT_EQ(chosen, "WEB");
  EXPECT_EQ(web.text, "1 In the beginning, God created the heavens and the earth.");
}

TEST_F(VerseTextWindowTest, WithoutABibleNamesThePackagesAndTheDialogWorksAsBefore) {
  const TempDir noModules;
  setenv("SWORD_PATH", noModules.Path().c_str(), 1);
  Seen seen;
  int bibles = -1;
  bool open = true;
  driver.RunList(LoadMode::Show, [&](TQuestionListDialog& list) {
    driver.OnEditDialog([&](TEditQuestionDialog& edit) {
      edit.SetDlgItemText(kQuestionEdit, "Who came by night?");
      edit.SetCurSel(kBookCombo, 42);
      ReplaceChapterVerse(edit, "3:16");
      ClickButton(edit, kTripleRadio);
      ClickButton(edit, kAnswerCRadio);
      for (int id : {kAnswerAEdit, kAnswerBEdit, kAnswerCEdit, kAnswerDEdit}) edit.SetDlgItemText(id, "x");
      seen = Look(edit);
      bibles = static_cast<QComboBox*>(VerseControl(edit, kVerseBibleList))->count();
      ClickButton(edit, kSaveButton);
      open = edit.IsRunning();
    });
    ClickButton(list, kAddButton);
  });
  EXPECT_EQ(seen.reference, "");
  EXPECT_EQ(seen.text, "No Bible is installed: install the package sword-text-kjv or sword-text-web.");
  EXPECT_EQ(bibles, 0);
  EXPECT_FALSE(open);
  ASSERT_EQ(TheQuestionList().QuestionCount(), 1u);
  EXPECT_EQ(FieldText(TheQuestionList().QuestionAt(0).reference), "John 3:16");
}

}  // namespace

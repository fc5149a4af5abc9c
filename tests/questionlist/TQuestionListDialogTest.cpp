#include "questionlist/TQuestionListDialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QMainWindow>
#include <Qt>

#include "dialogs/PrivateMessages.h"
#include "editing/EditQuestionIds.h"
#include "questionlist/QuestionListIds.h"
#include "questions/QuestionStore.h"
#include "tests/questionlist/DialogDriver.h"
#include "tests/support/DialogControls.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/TempDir.h"
#include "windowing/DialogWidget.h"
#include "windowing/MessageBox.h"
#include "windowing/StandardIds.h"
#include "windowing/WindowImpl.h"

namespace {

constexpr unsigned kOkQuestion = MB_OK | MB_ICONQUESTION;
constexpr unsigned kYesNoQuestion = MB_YESNO | MB_ICONQUESTION;

class TQuestionListDialogTest : public ::testing::Test {
 protected:
  // The numbers in deleted count from 0 in the order of the questions, which have to be stored
  // before they can be marked.
  void Store(const std::vector<std::string>& questions, const std::vector<int>& deleted = {}) {
    for (const std::string& question : questions) TheQuestionList().AppendQuestion(SampleQuestion(question));
    for (int n : deleted) TheQuestionList().MarkQuestionDeleted(n);
  }

  static std::vector<std::string> Entries(const TQuestionListDialog& dialog) {
    std::vector<std::string> entries;
    for (int i = 0; i < dialog.GetCount(kQuestionListBox); ++i) {
      entries.push_back(dialog.GetString(kQuestionListBox, i));
    }
    return entries;
  }

  // One flag for each entry, in list order, so an expected value also fixes the number of entries.
  static std::vector<bool> Selection(const TQuestionListDialog& dialog) {
    std::vector<bool> selected;
    for (int i = 0; i < dialog.GetCount(kQuestionListBox); ++i) {
      selected.push_back(dialog.GetSel(kQuestionListBox, i));
    }
    return selected;
  }

  TempDir dir;
  MessageBoxRecorder boxes;
  DialogDriver driver;
};

TEST_F(TQuestionListDialogTest, LoadModeReadsTheFileAndListsItFromNumberZero) {
  // Each line holds the book, level, answer, reference, question and four answers, and the
  // accented letter is the single byte E9, which has to reach the list unchanged.
  dir.Write("bank.qus",
            "\"C1\",\"2\",\"B\",\"Gen 1:1\",\"Who was made first?\",\"Eve\",\"Adam\",\"Cain\",\"Abel\"\r\n"
            "\"C2\",\"1\",\"A\",\"Ex 3:2\",\"Caf\xE9?\",\"a\",\"b\",\"c\",\"d\"\r\n");
  CurrentFilePath() = dir.File("bank.qus");
  std::vector<std::string> entries;
  driver.RunList(LoadMode::Load, [&](TQuestionListDialog& list) { entries = Entries(list); });
  EXPECT_EQ(entries, (std::vector<std::string>{"    0\t-\tWho was made first?", "    1\t-\tCaf\xE9?"}));
  EXPECT_EQ(TheQuestionList().QuestionCount(), 2u);
  EXPECT_EQ(MainWindowHandle, &driver.MainWindow());
}

TEST_F(TQuestionListDialogTest, ShowModeListsTheStoreAsItIsWithDeletedMarks) {
  // The file holds a question that differs from the stored ones, so reading it by mistake would
  // show in the entries.
  dir.Write("bank.qus", "\"C1\",\"2\",\"B\",\"Gen 1:1\",\"From the file\",\"a\",\"b\",\"c\",\"d\"\r\n");
  CurrentFilePath() = dir.File("bank.qus");
  Store({"first", "second"}, {1});
  std::vector<std::string> entries;
  driver.RunList(LoadMode::Show, [&](TQuestionListDialog& list) { entries = Entries(list); });
  EXPECT_EQ(entries, (std::vector<std::string>{"    0\t-\tfirst", "    1\tD\tsecond"}));
}

TEST_F(TQuestionListDialogTest, EditOrDeleteWithNothingSelectedComplains) {
  for (int button : {kEditButton, kDeleteButton}) {
    boxes.Clear();
    // Kept only to compare with the owner of the box; the list has ended by the time it is
    // checked.
    const TDialog* owner = nullptr;
    driver.RunList(LoadMode::Show, [&](TQuestionListDialog& list) {
      owner = &list;
      ClickButton(list, button);
    });
    ASSERT_EQ(boxes.Boxes().size(), 1u) << button;
    EXPECT_EQ(boxes.Boxes()[0].text, "No item is currently selected");
    EXPECT_EQ(boxes.Boxes()[0].title, "User Error");
    EXPECT_EQ(boxes.Boxes()[0].style, kOkQuestion);
    EXPECT_EQ(boxes.Boxes()[0].owner, owner);
  }
  // A refused edit or delete must not mark the file as changed.
  EXPECT_FALSE(UnsavedChanges());
}

TEST_F(TQuestionListDialogTest, DeleteConfirmsEachUnmarkedEntryAndMarksItOnYes) {
  Store({"Caf\xE9?", "gone", "kept", "not selected"}, {1});
  // One answer for each box in the order of the entries: Yes deletes entry 0, OK dismisses the
  // notice that entry 1 is already deleted, and No keeps entry 2. Entry 3 is not selected and
  // raises no box.
  boxes.Answer(IDYES);
  boxes.Answer(IDOK);
  boxes.Answer(IDNO);
  std::vector<std::string> entries;
  std::vector<bool> selection;
  driver.RunList(LoadMode::Show, [&](TQuestionListDialog& list) {
    for (int i : {0, 1, 2}) list.SetSel(kQuestionListBox, i, true);
    ClickButton(list, kDeleteButton);
    entries = Entries(list);
    selection = Selection(list);
  });
  ASSERT_EQ(boxes.Boxes().size(), 3u);
  // The box shows the byte E9 as a proper accented letter, while the list entries below still hold
  // the stored byte. The tabs and the mark of the entry give way to a dash.
  EXPECT_EQ(boxes.Boxes()[0].text, "    0 - Caf\u00E9?");
  EXPECT_EQ(boxes.Boxes()[0].title, "Confirm Delete");
  EXPECT_EQ(boxes.Boxes()[0].style, kYesNoQuestion);
  EXPECT_EQ(boxes.Boxes()[1].text, "Question is already deleted!\n\nEDIT the question to restore it.");
  EXPECT_EQ(boxes.Boxes()[1].title, "Delete Error");
  EXPECT_EQ(boxes.Boxes()[1].style, kOkQuestion);
  EXPECT_EQ(boxes.Boxes()[2].text, "    2 - kept");
  EXPECT_EQ(entries, (std::vector<std::string>{"    0\tD\tCaf\xE9?", "    1\tD\tgone", "    2\t-\tkept",
                                               "    3\t-\tnot selected"}));
  // The rewritten entry loses its selection; the marked one and the one answered No keep theirs.
  EXPECT_EQ(selection, (std::vector<bool>{false, true, true, false}));
  EXPECT_EQ(TheQuestionList().QuestionAt(0).deleted, kDeletedMark);
  EXPECT_EQ(TheQuestionList().QuestionAt(2).deleted, kNotDeletedMark);
  // One Yes is enough to set this, whatever the later answers.
  EXPECT_TRUE(UnsavedChanges());
}

TEST_F(TQuestionListDialogTest, DeleteAnsweredNoChangesNothing) {
  Store({"one", "two"});
  boxes.Answer(IDNO);
  boxes.Answer(IDNO);
  std::vector<std::string> entries;
  std::vector<bool> selection;
  driver.RunList(LoadMode::Show, [&](TQuestionListDialog& list) {
    // Index -1 addresses all entries at once.
    list.SetSel(kQuestionListBox, -1, true);
    ClickButton(list, kDeleteButton);
    entries = Entries(list);
    selection = Selection(list);
  });
  EXPECT_EQ(boxes.Boxes().size(), 2u);
  EXPECT_EQ(entries, (std::vector<std::string>{"    0\t-\tone", "    1\t-\ttwo"}));
  EXPECT_EQ(selection, (std::vector<bool>{true, true}));
  EXPECT_EQ(TheQuestionList().QuestionAt(0).deleted, kNotDeletedMark);
  EXPECT_FALSE(UnsavedChanges());
}

TEST_F(TQuestionListDialogTest, DoubleClickEditsThatEntry) {
  Store({"zero", "one", "two"});
  std::string shown;
  // This and the next value start as the opposite of what is expected, so a step that never ran
  // cannot pass.
  std::int32_t editedEntry = -1;
  bool selectedAfter = true;
  driver.RunList(LoadMode::Show, [&](TQuestionListDialog& list) {
    driver.OnEditDialog([&](TEditQuestionDialog& edit) {
      shown = edit.GetDlgItemText(kQuestionEdit);
      // Read while the edit dialog is open, when the list has to know which entry is being edited.
      editedEntry = list.editedEntry;
      ClickButton(edit, IDCANCEL);
    });
    DoubleClickEntry(list, kQuestionListBox, 2);
    // Cancelling the edit still takes the selection away from the entry.
    selectedAfter = list.GetSel(kQuestionListBox, 2);
  });
  EXPECT_EQ(shown, "two");
  EXPECT_EQ(editedEntry, 2);
  EXPECT_FALSE(selectedAfter);
}

TEST_F(TQuestionListDialogTest, SelectedEntriesAreEditedInTurnAndDeselected) {
  Store({"zero", "one", "two", "three", "four"});
  std::vector<std::string> shown;
  std::vector<bool> selection;
  std::vector<std::string> entries;
  driver.RunList(LoadMode::Show, [&](TQuestionListDialog& list) {
    // Entries 0 and 2 are left out, so the edit dialogs must follow the selection and not simply
    // count on.
    for (int i : {1, 3, 4}) list.SetSel(kQuestionListBox, i, true);
    auto note = [&](TEditQuestionDialog& edit) { shown.push_back(edit.GetDlgItemText(kQuestionEdit)); };
    driver.OnEditDialog([&](TEditQuestionDialog& edit) { note(edit); ClickButton(edit, IDCANCEL); });
    // Only the middle edit is saved, which shows that a cancelled dialog neither stops the round
    // nor changes its entry.
    driver.OnEditDialog([&](TEditQuestionDialog& edit) {
      note(edit);
      edit.SetDlgItemText(kQuestionEdit, "three, edited");
      ClickButton(edit, kSaveButton);
    });
    driver.OnEditDialog([&](TEditQuestionDialog& edit) { note(edit); ClickButton(edit, IDCANCEL); });
    // All three edit dialogs run to their end inside this click, so the selection and entries can
    // be read right after it.
    ClickButton(list, kEditButton);
    selection = Selection(list);
    entries = Entries(list);
  });
  EXPECT_EQ(shown, (std::vector<std::string>{"one", "three", "four"}));
  // Every entry loses its selection, whether its edit was saved or cancelled.
  EXPECT_EQ(selection, (std::vector<bool>(5, false)));
  EXPECT_EQ(entries[3], "    3\t-\tthree, edited");
  EXPECT_TRUE(UnsavedChanges());
}

// The list keys from a freshly filled list; Ctrl+Down and Ctrl+Up put the caret on the first
// entry without selecting it.
TEST_F(TQuestionListDialogTest, ListKeysSelectWhatTheyReach) {
  struct Press {
    int key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
  };
  constexpr auto kShift = Qt::ShiftModifier;
  constexpr auto kCtrl = Qt::ControlModifier;
  // A plain key moves the caret and selects only the entry it reaches: Down, Down, Right, Up
  // passes 1, 2, 3 and ends on 2. Shift selects from the anchor to the caret, so End after Down
  // gives 1 to 9. Ctrl moves the caret alone, and Ctrl+Space toggles the entry under it and sets
  // the anchor there. In the range case entry 0 stays selected, 9 is toggled on, and Ctrl+Shift+Up
  // adds 8 to 9 without clearing 0.
  const struct {
    const char* what;
    std::vector<Press> keys;
    // In ascending order, since the result is collected from the top of the list down.
    std::vector<int> selected;
    int caret;
  } cases[] = {
      {"Space", {{Qt::Key_Down, kCtrl}, {Qt::Key_Up, kCtrl}, {Qt::Key_Space}}, {0}, 0},
      {"Home on the caret's entry", {{Qt::Key_Down, kCtrl}, {Qt::Key_Up, kCtrl}, {Qt::Key_Home}}, {0}, 0},
      {"arrows", {{Qt::Key_Down}, {Qt::Key_Down}, {Qt::Key_Right}, {Qt::Key_Up}}, {2}, 2},
      {"Shift+End", {{Qt::Key_Down}, {Qt::Key_End, kShift}}, {1, 2, 3, 4, 5, 6, 7, 8, 9}, 9},
      {"Shift back past the anchor", {{Qt::Key_Down, kShift}, {Qt::Key_Up, kShift}, {Qt::Key_Up, kShift}},
       {0}, 0},
      {"Shift+Home from the end", {{Qt::Key_End}, {Qt::Key_Up, kShift}, {Qt::Key_Home, kShift}},
       {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 0},
      {"Ctrl moves the caret alone", {{Qt::Key_Space}, {Qt::Key_Down, kCtrl}, {Qt::Key_End, kCtrl}}, {0}, 9},
      {"Ctrl+Space toggles",
       {{Qt::Key_Space}, {Qt::Key_Down, kCtrl}, {Qt::Key_Down, kCtrl}, {Qt::Key_Space, kCtrl},
        {Qt::Key_Up, kCtrl}, {Qt::Key_Space, kCtrl}, {Qt::Key_Space, kCtrl}},
       {0, 2}, 1},
      {"Ctrl+Shift adds a range", {{Qt::Key_Space}, {Qt::Key_End, kCtrl}, {Qt::Key_Space, kCtrl},
                                   {Qt::Key_Up, kCtrl | kShift}},
       {0, 8, 9}, 8},
      {"typed characters go nowhere", {{Qt::Key_Down}, {Qt::Key_1}, {Qt::Key_A}, {Qt::Key_Space}}, {1}, 1},
      {"Page Down and back", {{Qt::Key_PageDown}, {Qt::Key_PageUp}}, {0}, 0},
  };
  // Ten entries make 9 the place where End arrives.
  Store({"zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"});
  for (const auto& c : cases) {
    std::vector<int> selected;
    int caret = -1;
    // Each case opens a new list, so no caret, anchor or selection is carried over from the case
    // before.
    driver.RunList(LoadMode::Show, [&](TQuestionListDialog& list) {
      for (const Press& press : c.keys) PressKey(list, kQuestionListBox, press.key, press.modifiers);
      for (int i = 0; i < list.GetCount(kQuestionListBox); ++i) {
        if (list.GetSel(kQuestionListBox, i)) selected.push_back(i);
      }
      // This is the caret and not a selected entry: after Ctrl+End it is 9 while only entry 0 is
      // selected.
      caret = list.GetCurSel(kQuestionListBox);
    });
    EXPECT_EQ(selected, c.selected) << c.what;
    EXPECT_EQ(caret, c.caret) << c.what;
  }
}

TEST_F(TQuestionListDialogTest, SpaceOnTheFirstEntryThenEditOpensTheFirstQuestion) {
  Store({"zero", "one", "two"});
  std::vector<std::string> shown;
  driver.RunList(LoadMode::Show, [&](TQuestionListDialog& list) {
    // Queued before the Edit button is clicked, because that click does not return until the edit
    // dialog is closed.
    driver.OnEditDialog([&](TEditQuestionDialog& edit) {
      shown.push_back(edit.GetDlgItemText(kQuestionEdit));
      ClickButton(edit, IDCANCEL);
    });
    // Away and back by keyboard, which puts the caret on the first entry.
    PressKey(list, kQuestionListBox, Qt::Key_Tab);
    // Shift+Tab from the Edit button leads back to the list, which is its neighbour in the tab
    // order.
    PressKey(list, kEditButton, Qt::Key_Backtab, Qt::ShiftModifier);
    PressKey(list, kQuestionListBox, Qt::Key_Space);
    ClickButton(list, kEditButton);
  });
  EXPECT_EQ(shown, std::vector<std::string>{"zero"});
}

// The template's position counts from the main window's client area, below its menu bar.
TEST_F(TQuestionListDialogTest, ListStandsWhereItsTemplateSaysOnTheMainWindowsClientArea) {
  // The main window is shown first so that its client area has a real place on the screen to
  // measure from.
  driver.MainWindow().Show();
  QPoint expected;
  QPoint shown;
  driver.RunList(LoadMode::Show, [&](TQuestionListDialog& list) {
    auto* dialog = static_cast<DialogWidget*>(list.Impl().widget.data());
    const QWidget* client = static_cast<QMainWindow*>(driver.MainWindow().Impl().widget.data())->centralWidget();
    // The template gives the position in dialog units, here 2 across and 12 down; the dialog
    // converts them to pixels with its own factors.
    expected = client->mapToGlobal(QPoint(dialog->ToPixelsX(2), dialog->ToPixelsY(12)));
    // For a top-level widget this is the corner of its frame in screen coordinates, the same
    // system as the expected point.
    shown = dialog->pos();
  });
  EXPECT_EQ(shown, expected);
}

TEST_F(TQuestionListDialogTest, MaximizeBoxMaximizesTheListWithItsControlsInPlace) {
  Store({"zero"});
  QSize before;
  QSize maximized;
  QSize largest;
  QRect listBefore;
  QRect listMaximized;
  driver.RunList(LoadMode::Show, [&](TQuestionListDialog& list) {
    QWidget* dialog = list.Impl().widget.data();
    // Sizes are copied as values here, since the widgets belong to the running dialog.
    before = dialog->size();
    // What a window manager reads before it maximizes a window.
    largest = dialog->maximumSize();
    listBefore = ControlOf(list, kQuestionListBox)->geometry();
    dialog->showMaximized();
    // The new size may arrive as an event, so it is let through before measuring.
    QApplication::processEvents();
    maximized = dialog->size();
    listMaximized = ControlOf(list, kQuestionListBox)->geometry();
  });
  EXPECT_GT(largest.width(), before.width());
  EXPECT_GT(largest.height(), before.height());
  EXPECT_GT(maximized.width(), before.width());
  EXPECT_GT(maximized.height(), before.height());
  // The controls keep their place and size; only the empty area around them grows.
  EXPECT_EQ(listMaximized, listBefore);
}

TEST_F(TQuestionListDialogTest, CloseEnterAndEscapeEndTheList) {
  // Each way of closing has its own result: Enter counts as OK, while Close and Escape count as
  // Cancel.
  struct Case {
    const char* what;
    std::function<void(TQuestionListDialog&)> act;
    int result;
  };
  const std::vector<Case> cases = {
      {"Close", [](TQuestionListDialog& list) { ClickButton(list, kCloseButton); }, IDCANCEL},
      {"Enter", [](TQuestionListDialog& list) { PressKey(list, kQuestionListBox, Qt::Key_Return); }, IDOK},
      {"Escape", [](TQuestionListDialog& list) { PressKey(list, kQuestionListBox, Qt::Key_Escape); },
       IDCANCEL},
  };
  Store({"kept"});
  for (const Case& c : cases) {
    bool closed = false;
    EXPECT_EQ(driver.RunList(LoadMode::Show, [&](TQuestionListDialog& list) {
                c.act(list);
                // Noted before the callback returns, because RunList closes a list left open with
                // IDCANCEL, and that would hide a Close button or an Escape key that did nothing.
                closed = !list.IsRunning();
              }),
              c.result)
        << c.what;
    EXPECT_TRUE(closed) << c.what;
  }
  // Ending the list, even with Cancel, leaves the stored questions in place.
  EXPECT_EQ(TheQuestionList().QuestionCount(), 1u);
  EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(TQuestionListDialogTest, AHundredThousandQuestionsFillAndAllDelete) {
  // Large enough to show a cost that grows with the square of the number of entries, as every one
  // of them is rewritten.
  constexpr int kCount = 100000;
  for (int i = 0; i < kCount; ++i) TheQuestionList().AppendQuestion(SampleQuestion("q" + std::to_string(i)));
  std::string last;
  bool everyEntryMarked = true;
  driver.RunList(LoadMode::Show, [&](TQuestionListDialog& list) {
    last = list.GetString(kQuestionListBox, kCount - 1);
    list.SetSel(kQuestionListBox, -1, true);
    // No answers are queued; the recorder's own reply has to confirm each of the hundred thousand
    // boxes.
    ClickButton(list, kDeleteButton);
    // Stops at the first entry without a mark, which already decides the result.
    for (int i = 0; i < kCount && everyEntryMarked; ++i) {
      everyEntryMarked = list.GetString(kQuestionListBox, i).find("\tD\t") != std::string::npos;
    }
  });
  // The highest number, 99999, just fills the five columns, so no space comes before it.
  EXPECT_EQ(last, "99999\t-\tq99999");
  EXPECT_TRUE(everyEntryMarked);
  EXPECT_EQ(boxes.Boxes().size(), static_cast<std::size_t>(kCount));
  for (const TQVREDataObj& record : TheQuestionList()) {
    ASSERT_EQ(record.deleted, kDeletedMark);
  }
}

TEST_F(TQuestionListDialogTest, AMillionEntriesSelectAndRewriteFarDown) {
  // The last entries have numbers far beyond 16 bits, so an index cut to that size would reach the
  // wrong one.
  constexpr int kCount = 1000000;
  for (int i = 0; i < kCount; ++i) TheQuestionList().AppendQuestion(SampleQuestion("q" + std::to_string(i)));
  // For entries 999997 and 999998 in that order; saving the edit raises no box and uses up no
  // answer.
  boxes.Answer(IDYES);
  boxes.Answer(IDNO);
  std::vector<std::string> entries;
  std::vector<bool> selection;
  int selected = 0;
  driver.RunList(LoadMode::Show, [&](TQuestionListDialog& list) {
    driver.OnEditDialog([&](TEditQuestionDialog& edit) {
      edit.SetDlgItemText(kQuestionEdit, "last, edited");
      ClickButton(edit, kSaveButton);
    });
    // Saving rewrites the last entry and leaves it unselected, so the delete below asks about two
    // entries and not three.
    DoubleClickEntry(list, kQuestionListBox, kCount - 1);
    for (int i : {kCount - 3, kCount - 2}) list.SetSel(kQuestionListBox, i, true);
    ClickButton(list, kDeleteButton);
    // Has to agree with the flags read below: only the entry answered No is still selected.
    selected = list.GetSelCount(kQuestionListBox);
    for (int i = kCount - 3; i < kCount; ++i) {
      entries.push_back(list.GetString(kQuestionListBox, i));
      selection.push_back(list.GetSel(kQuestionListBox, i));
    }
  });
  ASSERT_EQ(boxes.Boxes().size(), 2u);
  // Six digits are wider than the number column, so the text starts without spaces.
  EXPECT_EQ(boxes.Boxes()[0].text, "999997 - q999997");
  EXPECT_EQ(entries, (std::vector<std::string>{"999997\tD\tq999997", "999998\t-\tq999998",
                                               "999999\t-\tlast, edited"}));
  // The rewritten entries lose their selection; the one answered No keeps its own.
  EXPECT_EQ(selection, (std::vector<bool>{false, true, false}));
  EXPECT_EQ(selected, 1);
  EXPECT_EQ(TheQuestionList().QuestionAt(kCount - 3).deleted, kDeletedMark);
}

}  // namespace

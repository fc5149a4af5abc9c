#include "questionlist/QuestionListFinder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <QApplication>
#include <QWidget>
#include <Qt>

#include "questionlist/FindDialogIds.h"
#include "questionlist/QuestionListIds.h"
#include "questions/QuestionStore.h"
#include "windowing/MessageBox.h"
#include "windowing/StandardIds.h"
#include "windowing/WindowImpl.h"
#include "tests/questionlist/DialogDriver.h"
#include "tests/support/DialogControls.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/RunWhen.h"
#include "tests/support/TempDir.h"

namespace {

// The dialog object of the modal dialog with that caption, when it is the one running.
TDialog* RunningDialog(std::string_view caption) {
  QWidget* modal = QApplication::activeModalWidget();
  if (modal == nullptr || modal->windowTitle() != QString::fromUtf8(caption.data(), caption.size())) {
    return nullptr;
  }
  return dynamic_cast<TDialog*>(WindowImpl::OwnerOf(modal));
}

// Runs step on the dialog with that caption once it runs; queue it before the key that opens it.
void OnDialog(std::string caption, std::function<void(TDialog&)> step) {
  RunWhen([caption] { return RunningDialog(caption) != nullptr; },
          [caption, step] { step(*RunningDialog(caption)); });
}

std::vector<int> SelectedEntries(const TDialog& list) {
  std::vector<int> selected;
  for (int i = 0; i < list.GetCount(kQuestionListBox); ++i) {
    if (list.GetSel(kQuestionListBox, i)) selected.push_back(i);
  }
  return selected;
}

constexpr auto kCtrl = Qt::ControlModifier;

// "ark" in questions 1 and 3 ("Ark" in 3, which alone is a Triple).
class QuestionListFindTest : public ::testing::Test {
 protected:
  QuestionListFindTest() {
    for (const char* text : {"In the beginning", "Who built the ark?", "Who was Noah's father?",
                             "The Ark of the Covenant held what?", "Where did the parkway go?"}) {
      TheQuestionList().AppendQuestion(SampleQuestion(text));
    }
    SetField(TheQuestionList().QuestionAt(3).level, "3");
  }

  TempDir dir;
  MessageBoxRecorder boxes;
  DialogDriver driver;
};

TEST_F(QuestionListFindTest, FindNextThenF3AndShiftF3WrapAroundBothWays) {
  std::vector<std::vector<int>> selections;
  bool startsWithEverythingOn = false;
  int level = -1;
  driver.RunList(LoadMode::Show, [&](TQuestionListDialog& list) {
    OnDialog("Find", [&](TDialog& find) {
      startsWithEverythingOn = IsChecked(find, kLookInQuestionCheck) && IsChecked(find, kLookInAnswersCheck) &&
                               IsChecked(find, kLookInReferenceCheck) && !IsChecked(find, kMatchCaseCheck) &&
                               !IsChecked(find, kWholeWordsCheck);
      level = find.GetCurSel(kLevelCombo);
      TypeText(find, kFindWhatEdit, "ark");
      PressKey(find, kFindWhatEdit, Qt::Key_Return);
      selections.push_back(SelectedEntries(list));
      PressKey(find, kFindWhatEdit, Qt::Key_Return);
      selections.push_back(SelectedEntries(list));
      PressKey(find, kFindWhatEdit, Qt::Key_Escape);
    });
    PressKey(list, kQuestionListBox, Qt::Key_F, kCtrl);
    for (const auto modifiers : {Qt::NoModifier, Qt::NoModifier, Qt::ShiftModifier, Qt::ShiftModifier,
                                 Qt::ShiftModifier}) {
      PressKey(list, kQuestionListBox, Qt::Key_F3, modifiers);
      selections.push_back(SelectedEntries(list));
    }
  });
  EXPECT_TRUE(startsWithEverythingOn);
  EXPECT_EQ(level, 0);
  // "parkway" holds "ark" too.
  EXPECT_EQ(selections, (std::vector<std::vector<int>>{{1}, {3}, {4}, {1}, {4}, {3}, {1}}));
  EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(QuestionListFindTest, TheDialogsOptionsNarrowTheSearchAndAreKept) {
  std::vector<std::vector<int>> selections;
  bool keptOptions = false;
  std::string keptText;
  driver.RunList(LoadMode::Show, [&](TQuestionListDialog& list) {
    OnDialog("Find", [&](TDialog& find) {
      TypeText(find, kFindWhatEdit, "ark");
      ClickButton(find, kWholeWordsCheck);
      PressKey(find, kFindWhatEdit, Qt::Key_Return);
      selections.push_back(SelectedEntries(list));
      PressKey(find, kFindWhatEdit, Qt::Key_Return);
      selections.push_back(SelectedEntries(list));
      ClickButton(find, kMatchCaseCheck);
      ClickButton(find, kFindNextButton);
      selections.push_back(SelectedEntries(list));
      ClickButton(find, kMatchCaseCheck);
      ClickButton(find, kLookInQuestionCheck);
      ClickButton(find, kFindNextButton);
      ClickButton(find, kLookInQuestionCheck);
      find.SetCurSel(kLevelCombo, 3);
      ClickButton(find, kFindNextButton);
      ClickButton(find, kFindNextButton);
      selections.push_back(SelectedEntries(list));
      ClickButton(find, IDCANCEL);
    });
    PressKey(list, kQuestionListBox, Qt::Key_F, kCtrl);
    OnDialog("Find", [&](TDialog& find) {
      keptText = find.GetDlgItemText(kFindWhatEdit);
      keptOptions = IsChecked(find, kWholeWordsCheck) && !IsChecked(find, kMatchCaseCheck) &&
                    find.GetCurSel(kLevelCombo) == 3;
      PressKey(find, kFindWhatEdit, Qt::Key_Escape);
    });
    PressKey(list, kQuestionListBox, Qt::Key_F, kCtrl);
  });
  // Whole words pass over "parkway"; Match case finds "ark" alone; only the Triple is found.
  EXPECT_EQ(selections, (std::vector<std::vector<int>>{{1}, {3}, {1}, {3}}));
  // The answers and the reference hold no "ark": the search in them alone finds nothing.
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].text, "No question matches the search.");
  EXPECT_EQ(keptText, "ark");
  EXPECT_TRUE(keptOptions);
}

TEST_F(QuestionListFindTest, NoMatchSaysSoAndKeepsTheSelection) {
  std::vector<int> selected;
  const TDialog* findDialog = nullptr;
  driver.RunList(LoadMode::Show, [&](TQuestionListDialog& list) {
    const int entries[] = {0, 2};
    list.SelectEntries(kQuestionListBox, entries);
    // F3 before any search opens the Find dialog.
    OnDialog("Find", [&](TDialog& find) {
      findDialog = &find;
      TypeText(find, kFindWhatEdit, "tabernacle");
      PressKey(find, kFindWhatEdit, Qt::Key_Return);
      PressKey(find, kFindWhatEdit, Qt::Key_Escape);
    });
    PressKey(list, kQuestionListBox, Qt::Key_F3);
    PressKey(list, kQuestionListBox, Qt::Key_F3, Qt::ShiftModifier);
    selected = SelectedEntries(list);
  });
  ASSERT_EQ(boxes.Boxes().size(), 2u);
  EXPECT_EQ(boxes.Boxes()[0].text, "No question matches the search.");
  EXPECT_EQ(boxes.Boxes()[0].title, "Find");
  EXPECT_EQ(boxes.Boxes()[0].owner, findDialog);
  EXPECT_EQ(boxes.Boxes()[1].text, "No question matches the search.");
  EXPECT_EQ(selected, (std::vector<int>{0, 2}));
}

TEST_F(QuestionListFindTest, FindAllListsTheMatchesAndSelectsTheOneChosen) {
  std::string found;
  std::vector<std::string> entries;
  std::vector<std::vector<int>> selections;
  bool findClosed = false;
  driver.RunList(LoadMode::Show, [&](TQuestionListDialog& list) {
    auto findAll = [&](std::function<void(TDialog&)> choose) {
      OnDialog("Find", [](TDialog& find) {
        if (find.GetDlgItemText(kFindWhatEdit).empty()) TypeText(find, kFindWhatEdit, "ark");
        PressAltKey(find, Qt::Key_A);
      });
      OnDialog("Find All", [&, choose](TDialog& all) {
        findClosed = RunningDialog("Find") == nullptr;
        found = all.GetDlgItemText(kFoundText);
        entries.clear();
        for (int i = 0; i < all.GetCount(kFoundList); ++i) entries.push_back(all.GetString(kFoundList, i));
        choose(all);
      });
      PressKey(list, kQuestionListBox, Qt::Key_F, kCtrl);
      selections.push_back(SelectedEntries(list));
    };
    findAll([](TDialog& all) {
      PressKey(all, kFoundList, Qt::Key_Down);
      PressKey(all, kFoundList, Qt::Key_Return);
    });
    findAll([](TDialog& all) { DoubleClickEntry(all, kFoundList, 2); });
    findAll([](TDialog& all) { PressKey(all, kFoundList, Qt::Key_Escape); });
  });
  EXPECT_TRUE(findClosed);
  EXPECT_EQ(found, "Found 3 questions");
  EXPECT_EQ(entries, (std::vector<std::string>{"    1\tGen 1:1\tWho built the ark?",
                                               "    3\tGen 1:1\tThe Ark of the Covenant held what?",
                                               "    4\tGen 1:1\tWhere did the parkway go?"}));
  // Escape leaves the selection as it was.
  EXPECT_EQ(selections, (std::vector<std::vector<int>>{{3}, {4}, {4}}));
}

TEST_F(QuestionListFindTest, GoToSelectsTheNumberAndRefusesOneOutsideTheList) {
  std::vector<int> selected;
  std::string range;
  driver.RunList(LoadMode::Show, [&](TQuestionListDialog& list) {
    OnDialog("Go To Question", [&](TDialog& goTo) {
      range = goTo.GetDlgItemText(kGoToRangeText);
      for (const char* typed : {"5", "two"}) {
        TypeText(goTo, kGoToEdit, typed);
        PressKey(goTo, kGoToEdit, Qt::Key_Return);
        goTo.SetDlgItemText(kGoToEdit, "");
      }
      TypeText(goTo, kGoToEdit, "4");
      PressKey(goTo, kGoToEdit, Qt::Key_Return);
    });
    PressKey(list, kQuestionListBox, Qt::Key_G, kCtrl);
    selected = SelectedEntries(list);
  });
  EXPECT_EQ(range, "From 0 to 4");
  ASSERT_EQ(boxes.Boxes().size(), 2u);
  for (const MessageBoxRequest& box : boxes.Boxes()) {
    EXPECT_EQ(box.text, "Type a question number from 0 to 4.");
    EXPECT_EQ(box.title, "Go To Question");
  }
  EXPECT_EQ(selected, (std::vector<int>{4}));
}

}  // namespace

#include "questionlist/QuestionListUndo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QAbstractItemView>
#include <QApplication>
#include <QContextMenuEvent>
#include <QTest>
#include <Qt>

#include "questionlist/QuestionListCommands.h"
#include "questionlist/QuestionListIds.h"
#include "questions/QuestionFileWriter.h"
#include "questions/QuestionStore.h"
#include "windowing/PopupMenu.h"
#include "windowing/StandardIds.h"
#include "tests/questionlist/DialogDriver.h"
#include "tests/support/DialogControls.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/TempDir.h"

namespace {

constexpr char kBank[] =
    "\"C1\",\"2\",\"B\",\"Gen 1:1\",\"Who was made first?\",\"Eve\",\"Adam\",\"Cain\",\"Abel\"\r\n"
    "\"C1\",\"1\",\"A\",\"Gen 6:14\",\"Who built the ark?\",\"Noah\",\"Shem\",\"Ham\",\"Lot\"\r\n"
    "\"C2\",\"3\",\"C\",\"Ex 3:2\",\"What burned but was not consumed? Caf\xE9\",\"a\",\"b\",\"c\",\"d\"\r\n";

std::vector<int> SelectedEntries(const TDialog& list) {
  std::vector<int> selected;
  for (int i = 0; i < list.GetCount(kQuestionListBox); ++i) {
    if (list.GetSel(kQuestionListBox, i)) selected.push_back(i);
  }
  return selected;
}

// The right button as the platform gives it: the press, then the request for the menu.
void RightClick(QAbstractItemView& view, QPoint at) {
  QTest::mouseClick(view.viewport(), Qt::RightButton, {}, at);
  QContextMenuEvent request(QContextMenuEvent::Mouse, at, view.viewport()->mapToGlobal(at));
  QApplication::sendEvent(view.viewport(), &request);
}

void SelectOnly(TDialog& list, int entry) { list.SelectEntries(kQuestionListBox, {&entry, 1}); }

class QuestionListUndoTest : public ::testing::Test {
 protected:
  QuestionListUndoTest() {
    dir.Write("bank.qus", kBank);
    CurrentFilePath() = dir.File("bank.qus");
    TheEditHistory().Clear();
  }
  ~QuestionListUndoTest() override { SetPopupMenuResponder({}); }

  // The file the store saves to now.
  std::string Saved() {
    EXPECT_EQ(WriteQuestionFile(dir.File("saved.qus"), nullptr), 1);
    return dir.Read("saved.qus");
  }

  void Press(TDialog& list, int key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
    PressKey(list, kQuestionListBox, key, modifiers);
  }

  TempDir dir;
  MessageBoxRecorder boxes;
  DialogDriver driver;
};

// Delete, Edit and Add, each saved; undone and redone, the store saves each file again.
TEST_F(QuestionListUndoTest, UndoAndRedoGiveBackEverySavedFileByteForByte) {
  std::vector<std::string> files;  // after load, delete, edit, add
  std::vector<std::string> undone;
  std::vector<std::string> redone;
  std::vector<std::vector<int>> undoneSelections;
  std::vector<std::string> entriesAfterUndo;
  driver.RunList(LoadMode::Load, [&](TQuestionListDialog& list) {
    files.push_back(Saved());
    const int both[] = {0, 2};
    list.SelectEntries(kQuestionListBox, both);
    ClickButton(list, kDeleteButton);
    files.push_back(Saved());
    SelectOnly(list, 1);
    driver.SaveQuestionText("Who built the ark of gopher wood?");
    ClickButton(list, kEditButton);
    files.push_back(Saved());
    driver.SaveNewQuestion("Who came by night?");
    ClickButton(list, kAddButton);
    files.push_back(Saved());

    for (int step = 0; step < 3; ++step) {
      UnsavedChanges() = false;
      Press(list, Qt::Key_Z);
      EXPECT_TRUE(UnsavedChanges()) << step;
      undone.push_back(Saved());
      undoneSelections.push_back(SelectedEntries(list));
    }
    for (int i = 0; i < list.GetCount(kQuestionListBox); ++i) {
      entriesAfterUndo.push_back(list.GetString(kQuestionListBox, i));
    }
    // Nothing left to undo.
    Press(list, Qt::Key_Z);
    undone.push_back(Saved());
    Press(list, Qt::Key_Y);
    redone.push_back(Saved());
    Press(list, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    redone.push_back(Saved());
    Press(list, Qt::Key_Y);
    redone.push_back(Saved());
    Press(list, Qt::Key_Y);
    redone.push_back(Saved());
  });
  ASSERT_EQ(files.size(), 4u);
  EXPECT_EQ(files[0], kBank);
  EXPECT_EQ(undone, (std::vector<std::string>{files[2], files[1], files[0], files[0]}));
  EXPECT_EQ(redone, (std::vector<std::string>{files[1], files[2], files[3], files[3]}));
  // Undoing the Add leaves nothing selected; the Edit and the Delete select their questions.
  EXPECT_EQ(undoneSelections, (std::vector<std::vector<int>>{{}, {1}, {0, 2}}));
  EXPECT_EQ(entriesAfterUndo, (std::vector<std::string>{"    0\t-\tWho was made first?", "    1\t-\tWho built the ark?",
                                                        "    2\t-\tWhat burned but was not consumed? Caf\xE9"}));
}

// Only the questions answered Yes are one step; a new step drops what was undone.
TEST_F(QuestionListUndoTest, ADeleteIsOneStepOfTheConfirmedQuestionsAndANewStepEndsRedo) {
  boxes.Answer(IDYES);
  boxes.Answer(IDNO);
  boxes.Answer(IDYES);
  std::string description;
  std::string afterUndo;
  bool redoAfterNewStep = true;
  driver.RunList(LoadMode::Load, [&](TQuestionListDialog& list) {
    const std::string loaded = Saved();
    list.SetSel(kQuestionListBox, -1, true);
    ClickButton(list, kDeleteButton);
    description = TheEditHistory().UndoDescription();
    Press(list, Qt::Key_Z);
    afterUndo = Saved() == loaded ? "as loaded" : "changed";
    SelectOnly(list, 1);
    boxes.Answer(IDYES);
    ClickButton(list, kDeleteButton);
    redoAfterNewStep = TheEditHistory().CanRedo();
  });
  EXPECT_EQ(description, "Delete of 2 questions");
  EXPECT_EQ(afterUndo, "as loaded");
  EXPECT_FALSE(redoAfterNewStep);
}

TEST_F(QuestionListUndoTest, TheContextMenuOffersTheCommandsGrayedWhenTheyCannotRun) {
  std::vector<std::vector<PopupMenuItem>> menus;
  std::vector<unsigned> choices = {kCommandUndo, kCommandRedo, kCommandDeleteQuestions, 0};
  SetPopupMenuResponder([&](const PopupMenuRequest& request) {
    menus.push_back(request.items);
    const unsigned choice = choices.empty() ? 0 : choices.front();
    if (!choices.empty()) choices.erase(choices.begin());
    return choice;
  });
  std::vector<std::vector<int>> selections;
  driver.RunList(LoadMode::Load, [&](TQuestionListDialog& list) {
    SelectOnly(list, 2);
    ClickButton(list, kDeleteButton);
    // The right button on entry 0, the Menu key, Shift+F10 and the right button again.
    auto* view = qobject_cast<QAbstractItemView*>(ControlOf(list, kQuestionListBox));
    const QPoint entry0 = view->visualRect(view->model()->index(0, 0)).center();
    RightClick(*view, entry0);
    selections.push_back(SelectedEntries(list));
    Press(list, Qt::Key_Menu, Qt::NoModifier);
    selections.push_back(SelectedEntries(list));
    Press(list, Qt::Key_F10, Qt::ShiftModifier);
    selections.push_back(SelectedEntries(list));
    list.SetSel(kQuestionListBox, -1, false);
    RightClick(*view, QPoint(entry0.x(), view->viewport()->height() - 2));
  });
  ASSERT_EQ(menus.size(), 4u);
  auto texts = [](const std::vector<PopupMenuItem>& items) {
    std::vector<std::string> shown;
    for (const PopupMenuItem& item : items) shown.push_back(item.text + ((item.flags & MF_GRAYED) ? " (grayed)" : ""));
    return shown;
  };
  // The right button selected entry 0 before the menu came.
  EXPECT_EQ(texts(menus[0]), (std::vector<std::string>{"&Edit\tAlt+E", "&Add\tAlt+A", "&Delete\tAlt+D", "",
                                                       "&Find...\tCtrl+F", "Find &Next\tF3 (grayed)",
                                                       "&Go To...\tCtrl+G", "",
                                                       "&Undo Delete of 1 question\tCtrl+Z",
                                                       "&Redo\tCtrl+Y (grayed)"}));
  EXPECT_EQ(texts(menus[1])[8], "&Undo\tCtrl+Z (grayed)");
  EXPECT_EQ(texts(menus[1])[9], "&Redo Delete of 1 question\tCtrl+Y");
  EXPECT_EQ(texts(menus[2])[8], "&Undo Delete of 1 question\tCtrl+Z");
  // With nothing selected Edit and Delete cannot run.
  EXPECT_EQ(texts(menus[3])[0], "&Edit\tAlt+E (grayed)");
  EXPECT_EQ(texts(menus[3])[2], "&Delete\tAlt+D (grayed)");
  // Undo selects the question again, Redo too; Delete from the menu answers as the button does,
  // here for the question Redo marked again.
  EXPECT_EQ(selections, (std::vector<std::vector<int>>{{2}, {2}, {2}}));
  ASSERT_EQ(boxes.Boxes().size(), 2u);
  EXPECT_EQ(boxes.Boxes()[1].title, "Delete Error");
  EXPECT_EQ(TheQuestionList().QuestionAt(2).deleted, kDeletedMark);
}

}  // namespace

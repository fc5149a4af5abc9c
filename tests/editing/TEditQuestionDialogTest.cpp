/*
 * Drives the edit dialog as a user would, through the question list dialog that opens it. A test
 * stores records in the shared question list, hands Run one or more steps, and afterwards looks at
 * the list, its entries and the control values the steps copied. A refused save leaves the dialog
 * open, so such tests add a second step that cancels or saves. The question list, UnsavedChanges
 * and ValidateReferencesOn live outside the fixture, so loops that store records clear the list
 * between rounds.
 */
#include "editing/TEditQuestionDialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <QAbstractItemView>
#include <QComboBox>
#include <QScrollBar>

#include "editing/EditQuestionIds.h"
#include "questionlist/QuestionListIds.h"
#include "questions/QuestionStore.h"
#include "reference/ValidateReferences.h"
#include "windowing/Beep.h"
#include "windowing/DialogWidget.h"
#include "windowing/StandardIds.h"
#include "windowing/WindowImpl.h"
#include "tests/questionlist/DialogDriver.h"
#include "tests/support/DialogControls.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/TempDir.h"

namespace {

using Step = std::function<void(TEditQuestionDialog&)>;

// Ordered by stored value: the level radios stand for 1 to 4, the answer radios and edits for A to
// D.
constexpr int kLevelRadios[] = {kSingleRadio, kDoubleRadio, kTripleRadio, kHomeRunRadio};
constexpr int kAnswerRadios[] = {kAnswerARadio, kAnswerBRadio, kAnswerCRadio, kAnswerDRadio};
constexpr int kAnswerEdits[] = {kAnswerAEdit, kAnswerBEdit, kAnswerCEdit, kAnswerDEdit};

// Levels come before answers in the result, in the order of the arrays, so tests can compare it
// with a fixed list.
std::vector<int> CheckedRadios(TEditQuestionDialog& edit) {
  std::vector<int> checked;
  for (int id : kLevelRadios) if (IsChecked(edit, id)) checked.push_back(id);
  for (int id : kAnswerRadios) if (IsChecked(edit, id)) checked.push_back(id);
  return checked;
}

// Fills every control of a new question validly: John 3:16, Triple, answer C.
void FillValidQuestion(TEditQuestionDialog& edit, const std::string& question) {
  edit.SetDlgItemText(kQuestionEdit, question);
  // Position 42 counts from 0 and is stored as C43.
  edit.SetCurSel(kBookCombo, 42);
  edit.SetDlgItemText(kChapterVerseEdit, "3:16");
  ClickButton(edit, kTripleRadio);
  ClickButton(edit, kAnswerCRadio);
  for (int i = 0; i < 4; ++i) edit.SetDlgItemText(kAnswerEdits[i], "answer " + std::to_string(i));
}

class TEditQuestionDialogTest : public ::testing::Test {
 protected:
  TEditQuestionDialogTest() {
    // Counts information beeps, the sound of a refused save. The recorder holds this fixture's
    // address, so the destructor has to take it out again before the fixture is gone.
    SetBeepRecorder([this](BeepKind kind) {
      if (kind == BeepKind::Information) ++beeps;
    });
  }
  ~TEditQuestionDialogTest() override { SetBeepRecorder({}); }

  void Store(const QuestionFields& fields) { TheQuestionList().AppendQuestion(fields); }

  // Opens the list, runs the steps on the edit dialog that Edit (of one entry) or Add opens,
  // and gives the list entries afterwards. The last step must close the edit dialog.
  std::vector<std::string> Run(int button, int entry, const std::vector<Step>& steps) {
    std::vector<std::string> entries;
    driver.RunList(LoadMode::Show, [&](TQuestionListDialog& list) {
      // Add passes -1 and selects nothing.
      if (entry >= 0) list.SetSel(kQuestionListBox, entry, true);
      // The steps are queued before the click, since the click opens the edit dialog and the
      // entries below are read after it has closed.
      for (const Step& step : steps) driver.OnEditDialog(step);
      ClickButton(list, button);
      for (int i = 0; i < list.GetCount(kQuestionListBox); ++i) {
        entries.push_back(list.GetString(kQuestionListBox, i));
      }
    });
    return entries;
  }
  std::vector<std::string> Edit(int entry, const std::vector<Step>& steps) {
    return Run(kEditButton, entry, steps);
  }
  std::vector<std::string> Add(const std::vector<Step>& steps) { return Run(kAddButton, -1, steps); }

  TempDir dir;
  MessageBoxRecorder boxes;
  DialogDriver driver;
  int beeps = 0;
};

TEST_F(TEditQuestionDialogTest, AddStartsEmptyAndSaveAtOnceAsksForTheBook) {
  std::vector<int> radios;
  // deleted, book and open start with values the test does not expect, so a step that never ran
  // cannot pass.
  bool deleted = true;
  int book = 0;
  std::string status;
  int focus = 0;
  bool open = false;
  Add({[&](TEditQuestionDialog& edit) {
         radios = CheckedRadios(edit);
         deleted = IsChecked(edit, kDeletedCheck);
         book = edit.GetCurSel(kBookCombo);
         ClickButton(edit, kSaveButton);
         // Copied now, while the dialog exists; the checks run after it has closed.
         status = edit.GetDlgItemText(kStatusLine);
         focus = edit.FocusedControl();
         open = edit.IsRunning();
       },
       [](TEditQuestionDialog& edit) { ClickButton(edit, IDCANCEL); }});
  EXPECT_TRUE(radios.empty());
  EXPECT_FALSE(deleted);
  EXPECT_EQ(book, -1);
  EXPECT_EQ(status, "A book of the Bible must be chosen from the pull down list.");
  EXPECT_EQ(focus, kBookCombo);
  EXPECT_EQ(beeps, 1);
  EXPECT_TRUE(open);
  EXPECT_EQ(TheQuestionList().QuestionCount(), 0u);
  EXPECT_FALSE(UnsavedChanges());
}

// Alt+letter from the question text: "&Correct Answer" and "&Cancel" share their letter, so
// each press goes on to the next of them and Cancel is not pressed; "&Save" is pressed.
TEST_F(TEditQuestionDialogTest, MnemonicsGoToTheNextControlOfTheirLetter) {
  const struct {
    const char* letters;  // each pressed with Alt; a Qt key of a letter is its capital
    int focus;
    // R and S both end on the book list. The beep tells them apart: S presses Save, which is
    // refused because no book is chosen.
    int beeps;
  } cases[] = {
      {"D", kSingleRadio, 0},   {"C", kAnswerARadio, 0},   {"CC", IDCANCEL, 0},
      {"CCC", kAnswerARadio, 0}, {"R", kBookCombo, 0},     {"S", kBookCombo, 1},
  };
  for (const auto& c : cases) {
    beeps = 0;
    int focus = 0;
    bool open = false;
    std::string question;
    Add({[&](TEditQuestionDialog& edit) {
      edit.SetFocus(kQuestionEdit);
      // The presses follow each other in one dialog: CCC goes to the answer, to Cancel and round
      // to the answer again.
      for (const char* letter = c.letters; *letter != 0; ++letter) PressAltKey(edit, *letter);
      focus = edit.FocusedControl();
      open = edit.IsRunning();
      question = edit.GetDlgItemText(kQuestionEdit);
      if (open) edit.CloseDialog(IDCANCEL);
    }});
    EXPECT_EQ(focus, c.focus) << c.letters;
    EXPECT_TRUE(open) << c.letters;
    EXPECT_EQ(beeps, c.beeps) << c.letters;
    // The letters must not end up in the text field that had the focus.
    EXPECT_EQ(question, "") << c.letters;
  }
}

// The book list drops down below its field, as tall as the template's 83 dialog units with
// the field, and scrolls the books that do not fit.
TEST_F(TEditQuestionDialogTest, BookListDropsDownToTheTemplateHeight) {
  int templateHeight = 0;
  QRect field;
  QRect list;
  bool scrolls = false;
  int shownRows = 0;
  Add({[&](TEditQuestionDialog& edit) {
    auto* combo = static_cast<QComboBox*>(ControlOf(edit, kBookCombo));
    // Converted by the dialog itself, so the test holds no pixel height of its own.
    templateHeight = static_cast<DialogWidget*>(edit.Impl().widget.data())->ToPixelsY(83);
    PressKey(edit, kBookCombo, Qt::Key_F4);
    QWidget* popup = combo->view()->window();
    field = QRect(combo->mapToGlobal(QPoint(0, 0)), combo->size());
    // A popup that did not open gives an empty rectangle, which the fatal check below catches
    // before positions are compared.
    list = popup->isVisible() ? popup->geometry() : QRect();
    scrolls = combo->view()->verticalScrollBar()->isVisible();
    // Integer division, so a row cut off at the bottom does not count.
    shownRows = combo->view()->viewport()->height() / combo->view()->sizeHintForRow(0);
    combo->hidePopup();
    edit.CloseDialog(IDCANCEL);
  }});
  ASSERT_FALSE(list.isEmpty());
  // QRect::bottom is top + height - 1, so the list may start on the field's last pixel row or
  // lower.
  EXPECT_GE(list.top(), field.bottom());
  // The template height includes the field, so the two are added; the sum may be up to 8 pixels
  // over or 24 under.
  EXPECT_LE(list.height() + field.height(), templateHeight + 8);
  EXPECT_GE(list.height() + field.height(), templateHeight - 24);
  EXPECT_GE(shownRows, 5);
  EXPECT_TRUE(scrolls);
}

TEST_F(TEditQuestionDialogTest, AddWithEveryFieldValidAppendsTheQuestionAndItsEntry) {
  // Adds to an empty list and to one of two, so the new question lands at index 0 and then 2.
  for (int stored : {0, 2}) {
    // Both rounds share one fixture; without the reset the second would start with the question
    // and the changed flag of the first.
    TheQuestionList().ClearQuestions();
    UnsavedChanges() = false;
    for (int i = 0; i < stored; ++i) Store(SampleQuestion("old " + std::to_string(i)));
    const std::vector<std::string> entries = Add({[](TEditQuestionDialog& edit) {
      FillValidQuestion(edit, "Who came by night?");
      ClickButton(edit, kSaveButton);
    }});
    ASSERT_EQ(TheQuestionList().QuestionCount(), static_cast<std::size_t>(stored + 1));
    const TQVREDataObj& added = TheQuestionList().QuestionAt(stored);
    EXPECT_EQ(FieldText(added.question), "Who came by night?");
    EXPECT_EQ(FieldText(added.book), "C43");
    EXPECT_EQ(FieldText(added.reference), "John 3:16");
    EXPECT_EQ(FieldText(added.level), "3");
    EXPECT_EQ(FieldText(added.answer), "C");
    EXPECT_EQ(FieldText(added.answers[3]), "answer 3");
    EXPECT_EQ(added.deleted, kNotDeletedMark);
    ASSERT_EQ(entries.size(), static_cast<std::size_t>(stored + 1));
    // The entry shows the index from 0: the third question reads 2.
    EXPECT_EQ(entries.back(), "    " + std::to_string(stored) + "\t-\tWho came by night?");
    EXPECT_TRUE(UnsavedChanges());
  }
  EXPECT_EQ(beeps, 0);
}

TEST_F(TEditQuestionDialogTest, SetupShowsEveryFieldOfTheRecord) {
  // A record in front makes sure the selected entry, not the first, is shown.
  Store(SampleQuestion("zero"));
  QuestionFields fields = SampleQuestion("Who was made first?");
  SetField(fields.book, "C9");
  // The book name has a digit and a blank of its own, yet the edit shows 3:4 alone.
  SetField(fields.reference, "1 Sa 3:4");
  SetField(fields.level, "4");
  SetField(fields.answer, "D");
  Store(fields);
  std::vector<std::string> texts;
  std::vector<int> radios;
  int book = -1;
  int focus = 0;
  bool deleted = true;
  Edit(1, {[&](TEditQuestionDialog& edit) {
    for (int id : {kQuestionEdit, kChapterVerseEdit, kAnswerAEdit, kAnswerBEdit, kAnswerCEdit,
                   kAnswerDEdit, kStatusLine}) {
      texts.push_back(edit.GetDlgItemText(id));
    }
    radios = CheckedRadios(edit);
    book = edit.GetCurSel(kBookCombo);
    focus = edit.FocusedControl();
    deleted = IsChecked(edit, kDeletedCheck);
    ClickButton(edit, IDCANCEL);
  }});
  EXPECT_EQ(texts, (std::vector<std::string>{"Who was made first?", "3:4", "Eve", "Adam", "Cain",
                                             "Abel", ""}));
  EXPECT_EQ(radios, (std::vector<int>{kHomeRunRadio, kAnswerDRadio}));
  // C9 counts from 1, the combo from 0.
  EXPECT_EQ(book, 8);
  EXPECT_EQ(focus, kQuestionEdit);
  EXPECT_FALSE(deleted);
}

TEST_F(TEditQuestionDialogTest, ChapterVerseEditShowsTheDigitsBeforeTheColonOrTheTrailingNumber) {
  // Gen 3a:5 shows :5 because the a keeps the 3 from touching the colon. Without a colon the
  // number at the end is taken, and Othr has none.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Gen 12", "12"}, {"Gen 3a:5", ":5"}, {"1 Sa 3:4", "3:4"}, {"Othr", ""}};
  for (const auto& [reference, shown] : cases) {
    // Leaves one record, so entry 0 is the one under test.
    TheQuestionList().ClearQuestions();
    QuestionFields fields = SampleQuestion("q");
    SetField(fields.reference, reference);
    Store(fields);
    std::string text;
    Edit(0, {[&](TEditQuestionDialog& edit) {
      text = edit.GetDlgItemText(kChapterVerseEdit);
      ClickButton(edit, IDCANCEL);
    }});
    EXPECT_EQ(text, shown) << reference;
  }
}

TEST_F(TEditQuestionDialogTest, ClearingDeletedOfADeletedQuestionRestoresIt) {
  Store(SampleQuestion("zero"));
  Store(SampleQuestion("restore me", kDeletedMark));
  bool deletedShown = false;
  const std::vector<std::string> entries = Edit(1, {[&](TEditQuestionDialog& edit) {
    deletedShown = IsChecked(edit, kDeletedCheck);
    // The click clears the mark, so the save runs the full rules and stores the question as not
    // deleted.
    ClickButton(edit, kDeletedCheck);
    ClickButton(edit, kSaveButton);
  }});
  EXPECT_TRUE(deletedShown);
  EXPECT_EQ(TheQuestionList().QuestionAt(1).deleted, kNotDeletedMark);
  EXPECT_EQ(entries, (std::vector<std::string>{"    0\t-\tzero", "    1\t-\trestore me"}));
  EXPECT_TRUE(UnsavedChanges());
}

TEST_F(TEditQuestionDialogTest, DeletedQuestionWithoutLevelOrAnswerKeepsThemUntilRestored) {
  QuestionFields fields = SampleQuestion("saved while deleted", kDeletedMark);
  // Level 0 and answer X match no radio button.
  SetField(fields.level, "0");
  SetField(fields.answer, "X");
  Store(fields);
  // Starts with an entry, so the empty result can come only from the step.
  std::vector<int> radios = {0};
  Edit(0, {[&](TEditQuestionDialog& edit) {
    radios = CheckedRadios(edit);
    // Goes through without a level because the question is still deleted.
    ClickButton(edit, kSaveButton);
  }});
  EXPECT_TRUE(radios.empty());
  EXPECT_EQ(FieldText(TheQuestionList().QuestionAt(0).level), "0");
  EXPECT_EQ(FieldText(TheQuestionList().QuestionAt(0).answer), "X");
  EXPECT_EQ(TheQuestionList().QuestionAt(0).deleted, kDeletedMark);

  std::string status;
  int focus = 0;
  Edit(0, {[&](TEditQuestionDialog& edit) {
             // With the mark cleared the rules apply again, and the level is the first one this
             // record breaks. The cancel then leaves the stored record deleted.
             ClickButton(edit, kDeletedCheck);
             ClickButton(edit, kSaveButton);
             status = edit.GetDlgItemText(kStatusLine);
             focus = edit.FocusedControl();
           },
           [](TEditQuestionDialog& edit) { ClickButton(edit, IDCANCEL); }});
  EXPECT_EQ(status, "Difficulty level must be specified.");
  EXPECT_EQ(focus, kSingleRadio);
  EXPECT_EQ(TheQuestionList().QuestionAt(0).deleted, kDeletedMark);
}

TEST_F(TEditQuestionDialogTest, BookFieldOutOfRangeSelectsNoBook) {
  // Valid numbers run from 1 to 68, so C0 and C69 lie just outside; the others hold no number.
  for (const char* book : {"", "C", "C0", "C69", "Cx"}) {
    TheQuestionList().ClearQuestions();
    QuestionFields fields = SampleQuestion("q");
    SetField(fields.book, book);
    Store(fields);
    // 0 is a valid position, so -1 must come from the dialog.
    int selected = 0;
    std::string status;
    Edit(0, {[&](TEditQuestionDialog& edit) {
               selected = edit.GetCurSel(kBookCombo);
               ClickButton(edit, kSaveButton);
               status = edit.GetDlgItemText(kStatusLine);
             },
             [](TEditQuestionDialog& edit) { ClickButton(edit, IDCANCEL); }});
    EXPECT_EQ(selected, -1) << book;
    EXPECT_EQ(status, "A book of the Bible must be chosen from the pull down list.") << book;
  }
}

TEST_F(TEditQuestionDialogTest, ValidateBoxFollowsTheOptionAndChecksOneQuestion) {
  for (bool option : {false, true}) {
    ValidateReferencesOn = option;
    bool shown = !option;
    Add({[&](TEditQuestionDialog& edit) {
      shown = IsChecked(edit, kValidateCheck);
      ClickButton(edit, IDCANCEL);
    }});
    EXPECT_EQ(shown, option);
  }

  // The loop ended with the option on. With it off, the box starts clear and the click in the
  // first step ticks it.
  ValidateReferencesOn = false;
  QuestionFields fields = SampleQuestion("q");
  SetField(fields.reference, "Gen 999:1");
  Store(fields);
  std::string checkedStatus;
  Edit(0, {[&](TEditQuestionDialog& edit) {
             ClickButton(edit, kValidateCheck);
             ClickButton(edit, kSaveButton);
             checkedStatus = edit.GetDlgItemText(kStatusLine);
           },
           [](TEditQuestionDialog& edit) {
             // Clears the box again, and the same reference is now saved as it stands.
             ClickButton(edit, kValidateCheck);
             ClickButton(edit, kSaveButton);
           }});
  EXPECT_EQ(checkedStatus, "Chapter invalid.");
  EXPECT_TRUE(UnsavedChanges());
  // The box belongs to one dialog; ticking it must not change the option.
  EXPECT_FALSE(ValidateReferencesOn);
  EXPECT_EQ(FieldText(TheQuestionList().QuestionAt(0).reference), "Gen 999:1");
}

TEST_F(TEditQuestionDialogTest, RefusedSaveShowsTheRuleAndCancelStoresNothing) {
  struct Case {
    const char* what;
    Step change;
    std::string status;
    int focus;
  };
  const std::vector<Case> cases = {
      {"question cleared", [](TEditQuestionDialog& e) { e.SetDlgItemText(kQuestionEdit, ""); },
       "A question must be supplied.", kQuestionEdit},
      {"answer C cleared", [](TEditQuestionDialog& e) { e.SetDlgItemText(kAnswerCEdit, ""); },
       "Answer C must be supplied.", kAnswerCEdit},
      {"chapter:verse cleared", [](TEditQuestionDialog& e) { e.SetDlgItemText(kChapterVerseEdit, ""); },
       "Chapter and verse must be specified.", kChapterVerseEdit},
      // A forbidden character leaves the focus on the Save button that was clicked.
      {"quote in answer B", [](TEditQuestionDialog& e) { e.SetDlgItemText(kAnswerBEdit, "a\"b"); },
       "Text fields cannot contain \\, \", or carriage returns.", kSaveButton},
  };
  // One record serves the four cases, as a cancelled edit leaves it unchanged.
  Store(SampleQuestion("unchanged"));
  for (const Case& c : cases) {
    beeps = 0;
    std::string status;
    int focus = 0;
    const std::vector<std::string> entries =
        Edit(0, {[&](TEditQuestionDialog& edit) {
                   c.change(edit);
                   ClickButton(edit, kSaveButton);
                   status = edit.GetDlgItemText(kStatusLine);
                   focus = edit.FocusedControl();
                 },
                 [](TEditQuestionDialog& edit) { ClickButton(edit, IDCANCEL); }});
    EXPECT_EQ(status, c.status) << c.what;
    EXPECT_EQ(focus, c.focus) << c.what;
    EXPECT_EQ(beeps, 1) << c.what;
    EXPECT_EQ(entries, (std::vector<std::string>{"    0\t-\tunchanged"})) << c.what;
  }
  EXPECT_EQ(FieldText(TheQuestionList().QuestionAt(0).question), "unchanged");
  EXPECT_EQ(FieldText(TheQuestionList().QuestionAt(0).answers[1]), "Adam");
  EXPECT_FALSE(UnsavedChanges());
  // A refusal speaks through the status line and the beep, not through a message box.
  EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(TEditQuestionDialogTest, EditsTakeTheirLengthsAndSaveKeepsSevenOfChapterVerse) {
  const std::vector<std::pair<int, int>> limits = {
      {kQuestionEdit, 90}, {kChapterVerseEdit, 15}, {kAnswerAEdit, 30}, {kAnswerDEdit, 30}};
  std::vector<std::size_t> lengths;
  Add({[&](TEditQuestionDialog& edit) {
    // The question is left empty here and gets its text from the typing below, which also replaces
    // the chapter and verse and answers A and D.
    FillValidQuestion(edit, "");
    for (const auto& [id, limit] : limits) {
      edit.SetDlgItemText(id, "");
      // Five characters more than the edit takes; the rest must be dropped.
      TypeText(edit, id, std::string(limit + 5, '7'));
      lengths.push_back(edit.GetDlgItemText(id).size());
    }
    edit.SetDlgItemText(kChapterVerseEdit, "");
    // The edit keeps 15 of these 18 characters, and the save stores the first seven of them,
    // 1:23456.
    TypeText(edit, kChapterVerseEdit, "1:2345678901234567");
    ClickButton(edit, kSaveButton);
  }});
  EXPECT_EQ(lengths, (std::vector<std::size_t>{90, 15, 30, 30}));
  ASSERT_EQ(TheQuestionList().QuestionCount(), 1u);
  EXPECT_EQ(FieldText(TheQuestionList().QuestionAt(0).reference), "John 1:23456");
}

}  // namespace

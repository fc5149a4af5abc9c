#include "questions/StoreRecovery.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include <Qt>

#include "questionlist/QuestionListIds.h"
#include "questions/QuestionFileWriter.h"
#include "questions/QuestionStore.h"
#include "questions/TQuestionFileLoader.h"
#include "windowing/StandardIds.h"
#include "tests/questionlist/DialogDriver.h"
#include "tests/support/DialogControls.h"
#include "tests/support/InjectedFault.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/TempDir.h"

namespace {

constexpr char kBank[] =
    "\"C1\",\"2\",\"B\",\"Gen 1:1\",\"Who was made first?\",\"Eve\",\"Adam\",\"Cain\",\"Abel\"\r\n"
    "\"C1\",\"1\",\"A\",\"Gen 6:14\",\"Who built the ark?\",\"Noah\",\"Shem\",\"Ham\",\"Lot\"\r\n"
    "\"C2\",\"3\",\"C\",\"Ex 3:2\",\"What burned but was not consumed? Caf\xE9\",\"a\",\"b\",\"c\",\"d\"\r\n";

void SelectOnly(TDialog& list, int entry) { list.SelectEntries(kQuestionListBox, {&entry, 1}); }

class StoreRecoveryTest : public ::testing::Test {
 protected:
  StoreRecoveryTest() {
    dir.Write("bank.qus", kBank);
    CurrentFilePath() = dir.File("bank.qus");
    RecoveryFolder() = dir.File("state/recovery");
    TheEditHistory().Clear();
  }
  ~StoreRecoveryTest() override {
    DropRecoveryRecord();
    RecoveryFolder().clear();
  }

  // The file the store saves to now.
  std::string Saved() {
    EXPECT_EQ(WriteQuestionFile(dir.File("saved.qus"), nullptr), 1);
    return dir.Read("saved.qus");
  }

  std::string RecordPath() const { return RecoveryRecordPathOf(dir.File("bank.qus")); }

  // Runs the list over the file and acts in it; what a save writes after. The record is kept
  // as the crash of the program would leave it.
  std::string Edit(const std::function<void(TQuestionListDialog&)>& act) {
    std::string saved;
    driver.RunList(LoadMode::Load, [&](TQuestionListDialog& list) {
      act(list);
      saved = Saved();
    });
    const std::string left = dir.File("left.rec");
    std::filesystem::copy_file(RecordPath(), left);
    DropRecoveryRecord();
    std::filesystem::rename(left, RecordPath());
    return saved;
  }

  // The next start: the file loaded afresh and the record offered.
  bool LoadAndOffer() {
    TheQuestionList().ClearQuestions();
    { TQuestionFileLoader loader(nullptr); }
    UnsavedChanges() = false;
    boxes.Clear();
    return OfferRecovery(nullptr);
  }

  TempDir dir;
  MessageBoxRecorder boxes;
  DialogDriver driver;
};

// Every kind of change: a Delete, an Edit, an Add, undone and done again.
void ChangeEveryWay(DialogDriver& driver, TQuestionListDialog& list) {
  SelectOnly(list, 0);
  ClickButton(list, kDeleteButton);
  SelectOnly(list, 1);
  driver.SaveQuestionText("Who built the ark of gopher wood?");
  ClickButton(list, kEditButton);
  driver.SaveNewQuestion("Who came by night?");
  ClickButton(list, kAddButton);
  for (int key : {Qt::Key_Z, Qt::Key_Z, Qt::Key_Z, Qt::Key_Y, Qt::Key_Y, Qt::Key_Z, Qt::Key_Y}) {
    PressKey(list, kQuestionListBox, key, Qt::ControlModifier);
  }
}

TEST_F(StoreRecoveryTest, YesGivesBackWhatASaveWouldHaveWritten) {
  const std::string expected = Edit([&](TQuestionListDialog& list) { ChangeEveryWay(driver, list); });
  ASSERT_NE(expected, kBank);

  boxes.Answer(IDYES);
  EXPECT_TRUE(LoadAndOffer());
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].title, "Recover Unsaved Changes");
  EXPECT_EQ(boxes.Boxes()[0].style, MB_YESNO | MB_ICONQUESTION);
  const std::string& text = boxes.Boxes()[0].text;
  EXPECT_NE(text.find("bank.qus"), std::string::npos) << text;
  EXPECT_NE(text.find(": 10 changes, the last made "), std::string::npos) << text;
  EXPECT_EQ(text.find("has changed"), std::string::npos) << text;
  EXPECT_EQ(Saved(), expected);
  EXPECT_TRUE(UnsavedChanges());

  // The record goes on after what it held: a second crash gives back the later change too.
  const std::string more = Edit([&](TQuestionListDialog& list) {
    OfferRecovery(nullptr);
    SelectOnly(list, 2);
    ClickButton(list, kDeleteButton);
  });
  EXPECT_TRUE(LoadAndOffer());
  EXPECT_EQ(Saved(), more);
}

TEST_F(StoreRecoveryTest, NoDeletesTheRecordAndNothingIsAskedAgain) {
  Edit([&](TQuestionListDialog& list) { ChangeEveryWay(driver, list); });
  boxes.Answer(IDNO);
  EXPECT_FALSE(LoadAndOffer());
  EXPECT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(RecordPath()));
  EXPECT_EQ(Saved(), kBank);
  EXPECT_FALSE(LoadAndOffer());
  EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(StoreRecoveryTest, AFileChangedSinceGetsTheChangesThatStillFindTheirQuestions) {
  Edit([&](TQuestionListDialog& list) {
    SelectOnly(list, 2);
    ClickButton(list, kDeleteButton);
    SelectOnly(list, 0);
    ClickButton(list, kDeleteButton);
  });
  // Another program leaves two questions, the first of them new.
  const std::string line1 = std::string(kBank).substr(std::string(kBank).find('\n') + 1);
  const std::string theirs =
      "\"C1\",\"2\",\"B\",\"Gen 2:7\",\"Who was formed of dust?\",\"a\",\"b\",\"c\",\"d\"\r\n" +
      line1.substr(0, line1.find('\n') + 1);
  dir.Write("bank.qus", theirs);

  boxes.Answer(IDYES);
  EXPECT_TRUE(LoadAndOffer());
  ASSERT_EQ(boxes.Boxes().size(), 2u);
  EXPECT_NE(boxes.Boxes()[0].text.find("The file has changed since then"), std::string::npos);
  EXPECT_EQ(boxes.Boxes()[1].title, "Recover Unsaved Changes");
  EXPECT_EQ(boxes.Boxes()[1].text.rfind("1 recovered change was not made", 0), 0u) << boxes.Boxes()[1].text;
  EXPECT_EQ(Saved(), theirs.substr(theirs.find('\n') + 1));
}

TEST_F(StoreRecoveryTest, ATornLastChangeIsLeftOut) {
  const std::string expected = Edit([&](TQuestionListDialog& list) {
    SelectOnly(list, 1);
    ClickButton(list, kDeleteButton);
  });
  // What a kill in the middle of the next append leaves.
  std::string record = dir.Read(std::filesystem::path(RecordPath()).lexically_relative(dir.Path()).string());
  dir.Write("torn.rec", record + record.substr(record.size() - 20, 12));
  std::filesystem::rename(dir.File("torn.rec"), RecordPath());
  boxes.Answer(IDYES);
  EXPECT_TRUE(LoadAndOffer());
  EXPECT_NE(boxes.Boxes()[0].text.find(": 1 change, "), std::string::npos) << boxes.Boxes()[0].text;
  EXPECT_EQ(Saved(), expected);
}

// A full disk is said once; the editing goes on and the store keeps every change.
TEST_F(StoreRecoveryTest, ARecordThatCannotBeWrittenIsSaidOnce) {
  const InjectedFault fullDisk(FileCall::Write, 3, ENOSPC);
  std::vector<std::string> titles;
  driver.RunList(LoadMode::Load, [&](TQuestionListDialog& list) {
    for (int entry : {0, 1, 2}) {
      SelectOnly(list, entry);
      ClickButton(list, kDeleteButton);
    }
    for (const MessageBoxRequest& box : boxes.Boxes()) titles.push_back(box.title);
    EXPECT_EQ(list.GetString(kQuestionListBox, 2).substr(0, 6), "    2\t");
  });
  // The second change is the one that fails: the record's start and the first went out.
  EXPECT_EQ(titles, (std::vector<std::string>{"Confirm Delete", "Confirm Delete", "Recovery Record",
                                              "Confirm Delete"}));
  EXPECT_NE(boxes.Boxes()[2].text.find("No space left on device"), std::string::npos);
  for (const TQVREDataObj& record : TheQuestionList()) EXPECT_EQ(record.deleted, kDeletedMark);
}

}  // namespace

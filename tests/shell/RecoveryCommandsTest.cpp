#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "questions/QuestionStore.h"
#include "questions/StoreRecovery.h"
#include "resources/MenuCommands.h"
#include "tests/shell/MainWindowFixture.h"
#include "tests/support/InjectedFault.h"
#include "windowing/StandardIds.h"

namespace {

const std::string kTwoQuestions = QuestionLine("Who was made first?") + QuestionLine("Who built the ark?");

// A main window whose store keeps recovery records in its own folder, with quiz.qus opened and
// its first question marked deleted from the list.
class RecoveryCommandsTest : public ::testing::Test {
 protected:
  RecoveryCommandsTest() {
    RecoveryFolder() = fixture.Dir().File("state");
    fixture.Dir().Write("quiz.qus", kTwoQuestions);
    Open();
    RecordStoreChange(MarkedChange({{0, kDeletedMark}}), nullptr);
    TheQuestionList().MarkQuestionDeleted(0);
    UnsavedChanges() = true;
  }
  ~RecoveryCommandsTest() override {
    DropRecoveryRecord();
    RecoveryFolder().clear();
  }

  void Open() {
    fixture.ChooseFiles({"quiz.qus"});
    fixture.Command(kCommandOpen);
  }
  bool RecordLeft() const {
    return std::filesystem::exists(RecoveryRecordPathOf(fixture.Dir().File("quiz.qus")));
  }

  MainWindowFixture fixture;
};

TEST_F(RecoveryCommandsTest, OpenOffersTheChangesLeftByAProgramThatStopped) {
  // The program stops without a word: the record stays as it is.
  const std::string record = RecoveryRecordPathOf(fixture.Dir().File("quiz.qus"));
  std::filesystem::copy_file(record, fixture.Dir().File("left.rec"));
  DropRecoveryRecord();
  std::filesystem::rename(fixture.Dir().File("left.rec"), record);
  // The next start's store has nothing unsaved.
  UnsavedChanges() = false;

  fixture.Boxes().Answer(IDYES);
  Open();
  ASSERT_EQ(fixture.Boxes().Boxes().size(), 1u);
  EXPECT_EQ(fixture.Boxes().Boxes()[0].title, "Recover Unsaved Changes");
  EXPECT_EQ(fixture.ListedEntries(),
            (std::vector<std::string>{"    0\tD\tWho was made first?", "    1\t-\tWho built the ark?"}));
  EXPECT_TRUE(UnsavedChanges());
}

struct Ending {
  const char* name;
  std::function<void(MainWindowFixture&)> act;
  bool recordLeft;
};

TEST_F(RecoveryCommandsTest, TheRecordGoesWhenItsChangesAreSavedOrGivenUp) {
  const Ending endings[] = {
      {"Save", [](MainWindowFixture& f) { f.Command(kCommandSave); }, false},
      {"Save As", [](MainWindowFixture& f) {
         f.ChooseFiles({"other.qus"});
         f.Command(kCommandSaveAs);
       }, false},
      {"Save As in place but not durable", [](MainWindowFixture& f) {
         f.ChooseFiles({"other.qus"});
         const InjectedFault folderSync(FileCall::Fsync, 2, EIO);
         f.Command(kCommandSaveAs);
       }, false},
      {"a failed save", [](MainWindowFixture& f) {
         const InjectedFault refused(FileCall::Rename, 1, EACCES);
         f.Command(kCommandSave);
       }, true},
      {"No at the close check of New", [](MainWindowFixture& f) {
         f.Boxes().Answer(IDNO);
         f.Command(kCommandNew);
       }, false},
      {"No at the close check of Open", [](MainWindowFixture& f) {
         f.Boxes().Answer(IDNO);
         f.ChooseFiles({""});
         f.Command(kCommandOpen);
       }, false},
      {"Cancel at the close check", [](MainWindowFixture& f) {
         f.Boxes().Answer(IDCANCEL);
         f.Command(kCommandNew);
       }, true},
  };
  for (const Ending& ending : endings) {
    SCOPED_TRACE(ending.name);
    fixture.Dir().Write("quiz.qus", kTwoQuestions);
    UnsavedChanges() = false;
    Open();
    RecordStoreChange(MarkedChange({{0, kDeletedMark}}), nullptr);
    UnsavedChanges() = true;
    ASSERT_TRUE(RecordLeft());
    ending.act(fixture);
    EXPECT_EQ(RecordLeft(), ending.recordLeft);
    DropRecoveryRecord();
  }
}

}  // namespace

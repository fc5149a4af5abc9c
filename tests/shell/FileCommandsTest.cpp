#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "questions/FileBlocks.h"
#include "questions/QuestionStore.h"
#include "resources/MenuCommands.h"
#include "tests/shell/MainWindowFixture.h"
#include "tests/support/InjectedFault.h"
#include "windowing/MessageBox.h"
#include "windowing/StandardIds.h"

namespace {

// Serves both as file content and as the exact text a save must reproduce.
const std::string kTwoQuestions = QuestionLine("Who was made first?") + QuestionLine("Who built the ark?");

TEST(FileCommandsTest, OpenAsksTheFileDialogAndListsTheFile) {
  MainWindowFixture fixture;
  fixture.Dir().Write("quiz.qus", kTwoQuestions);
  UnsavedChanges() = false;
  fixture.ChooseFiles({"quiz.qus"});
  fixture.Command(kCommandOpen);

  ASSERT_EQ(fixture.FileDialogs().size(), 1u);
  const FileDialogOptions& options = fixture.FileDialogs()[0];
  EXPECT_EQ(options.mode, FileDialogMode::Open);
  EXPECT_EQ(options.defaultExtension, "QUS");
  EXPECT_EQ(options.filterIndex, 1);
  ASSERT_EQ(options.filters.size(), 2u);
  EXPECT_EQ(options.filters[0].pattern, "*.qus");
  EXPECT_EQ(fixture.ListedEntries(),
            (std::vector<std::string>{"    0\t-\tWho was made first?", "    1\t-\tWho built the ark?"}));
  EXPECT_EQ(CurrentFilePath(), fixture.Dir().File("quiz.qus"));
  EXPECT_FALSE(UnsavedChanges());
  EXPECT_TRUE(fixture.Window().IsMenuItemEnabled(kCommandSave));
  EXPECT_TRUE(fixture.Window().IsMenuItemEnabled(kCommandQuizSets));
  EXPECT_TRUE(fixture.Boxes().Boxes().empty());
}

TEST(FileCommandsTest, OpenWithUnsavedChangesAsksFirstAndCancelShowsNoFileDialog) {
  MainWindowFixture fixture;
  UnsavedChanges() = true;
  // The cancel must end the command before a file dialog is shown.
  fixture.Boxes().Answer(IDCANCEL);
  fixture.Command(kCommandOpen);
  EXPECT_EQ(fixture.BoxTexts(),
            std::vector<std::string>{"Confirm Save: Changes have not been saved.\nSave them now?"});
  EXPECT_TRUE(fixture.FileDialogs().empty());
  EXPECT_TRUE(UnsavedChanges());

  // No drops the changes and goes on to the file.
  fixture.Dir().Write("quiz.qus", kTwoQuestions);
  fixture.Boxes().Answer(IDNO);
  fixture.ChooseFiles({"quiz.qus"});
  fixture.Command(kCommandOpen);
  EXPECT_EQ(fixture.ListedEntries().size(), 2u);
  EXPECT_FALSE(UnsavedChanges());
}

// Steps to undo belong to the file they were made in.
TEST(FileCommandsTest, NewAndOpenForgetWhatCouldBeUndone) {
  MainWindowFixture fixture;
  fixture.Dir().Write("quiz.qus", kTwoQuestions);
  for (unsigned command : {kCommandNew, kCommandOpen}) {
    TheEditHistory().RecordDelete({{0, kNotDeletedMark}});
    UnsavedChanges() = false;
    fixture.ChooseFiles({"quiz.qus"});
    fixture.Command(command);
    EXPECT_FALSE(TheEditHistory().CanUndo()) << command;
  }
}

// A chosen name that is no question file leaves the questions in memory with their own file.
TEST(FileCommandsTest, OpenOfAFileThatCannotBeOpenedKeepsTheQuestionsAndTheirFile) {
  MainWindowFixture fixture;
  fixture.Dir().Write("quiz.qus", kTwoQuestions);
  fixture.ChooseFiles({"quiz.qus"});
  fixture.Command(kCommandOpen);
  UnsavedChanges() = true;
  // A directory exists under the chosen name but cannot be read as a file, which makes the open
  // itself fail.
  std::filesystem::create_directory(fixture.Dir().File("folder.qus"));
  // The first box asks about the unsaved changes; No lets the command go on to the file dialog, so
  // the error is the second box.
  fixture.Boxes().Answer(IDNO);
  fixture.ChooseFiles({"folder.qus"});
  fixture.Command(kCommandOpen);

  const auto texts = fixture.BoxTexts();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[1], "TQVREApp response: Error opening input file! --Is a directory\n\nFile name = " +
                          fixture.Dir().File("folder.qus"));
  // Only the first open got as far as showing a list.
  EXPECT_EQ(fixture.ListRuns(), 1);
  EXPECT_EQ(CurrentFilePath(), fixture.Dir().File("quiz.qus"));
  EXPECT_EQ(TheQuestionList().QuestionCount(), 2u);
}

TEST(FileCommandsTest, SaveKeepsThePreviousFileAsItsBackup) {
  MainWindowFixture fixture;
  fixture.Dir().Write("quiz.qus", kTwoQuestions);
  // An older backup must not stop the save from moving the current file to that name.
  fixture.Dir().Write("quiz.qbk", "an older backup");
  fixture.ChooseFiles({"quiz.qus"});
  fixture.Command(kCommandOpen);
  // Deleting only marks the question in memory. The save then leaves it out, so the new file has
  // one question while the backup still has both.
  TheQuestionList().MarkQuestionDeleted(0);
  UnsavedChanges() = true;

  fixture.Command(kCommandSave);
  EXPECT_EQ(fixture.BoxTexts(),
            std::vector<std::string>{"Application response: The file has been successfully saved"});
  EXPECT_EQ(fixture.Dir().Read("quiz.qbk"), kTwoQuestions);
  EXPECT_EQ(fixture.Dir().Read("quiz.qus"), QuestionLine("Who built the ark?"));
  EXPECT_FALSE(UnsavedChanges());

  // Saving again replaces that backup with the file as it was just saved.
  fixture.Command(kCommandSave);
  EXPECT_EQ(fixture.Dir().Read("quiz.qbk"), QuestionLine("Who built the ark?"));
}

// Another program replaces the open file; Save and Save As onto it ask before writing over it.
TEST(FileCommandsTest, ASaveOverAnotherProgramsVersionAsksFirst) {
  const std::string theirs = QuestionLine("Who wrote this one?");
  for (const unsigned command : {kCommandSave, kCommandSaveAs}) {
    for (const int answer : {IDNO, IDYES}) {
      SCOPED_TRACE(std::to_string(command) + " answered " + std::to_string(answer));
      MainWindowFixture fixture;
      fixture.Dir().Write("quiz.qus", kTwoQuestions);
      fixture.ChooseFiles({"quiz.qus"});
      fixture.Command(kCommandOpen);
      TheQuestionList().MarkQuestionDeleted(0);
      UnsavedChanges() = true;
      fixture.Dir().Write("other.qus", theirs);
      ASSERT_EQ(std::system("mv other.qus quiz.qus"), 0);

      fixture.Boxes().Answer(answer);
      if (command == kCommandSaveAs) fixture.ChooseFiles({"quiz.qus"});
      fixture.Command(command);
      ASSERT_FALSE(fixture.Boxes().Boxes().empty());
      EXPECT_EQ(fixture.Boxes().Boxes()[0].title, "File Changed on Disk");
      EXPECT_EQ(fixture.Boxes().Boxes()[0].style, MB_YESNO | MB_ICONEXCLAMATION);
      if (answer == IDNO) {
        EXPECT_EQ(fixture.Boxes().Boxes().size(), 1u);
        EXPECT_EQ(fixture.Dir().Read("quiz.qus"), theirs);
        EXPECT_TRUE(UnsavedChanges());
        continue;
      }
      EXPECT_EQ(fixture.Dir().Read("quiz.qus"), QuestionLine("Who built the ark?"));
      if (command == kCommandSave) {
        EXPECT_EQ(fixture.Dir().Read("quiz.qbk"), theirs);
      }
      EXPECT_FALSE(UnsavedChanges());
      // What was just saved is the version known from now on.
      fixture.Boxes().Clear();
      fixture.Command(kCommandSave);
      EXPECT_EQ(fixture.BoxTexts(),
                std::vector<std::string>{"Application response: The file has been successfully saved"});
    }
  }
}

TEST(FileCommandsTest, SaveOfAFileThatIsGoneFailsAndKeepsTheChanges) {
  MainWindowFixture fixture;
  // The path is set without a file behind it, so the step that renames the old file to its backup
  // fails, and nothing may be written after that.
  CurrentFilePath() = fixture.Dir().File("gone.qus");
  UnsavedChanges() = true;
  fixture.Command(kCommandSave);
  const auto texts = fixture.BoxTexts();
  ASSERT_EQ(texts.size(), 2u);
  // rfind from position 0 tests for a prefix; what follows the first line of the message is left
  // open.
  EXPECT_EQ(texts[0].rfind("TQVREApp response: Rename file error 1 --No such file or directory\n", 0), 0u);
  EXPECT_EQ(texts[1], "Application response: The file save was not successful");
  EXPECT_TRUE(UnsavedChanges());
  EXPECT_FALSE(std::filesystem::exists(fixture.Dir().File("gone.qus")));
}

// A file whose reading failed part-way is never written over, under its own name or another
// name of it; Save As to a new name writes what was read, and from then on the new file is
// the one saved.
TEST(FileCommandsTest, AFileReadInPartIsNotWrittenOver) {
  MainWindowFixture fixture;
  std::string bytes;
  while (bytes.size() < 2 * FileBlocks::kReadAheadFrom) bytes += kTwoQuestions;
  fixture.Dir().Write("bank.qus", bytes);
  fixture.Dir().Write("bank.qbk", "older");
  std::filesystem::create_symlink("bank.qus", fixture.Dir().File("link.qus"));
  {
    const InjectedFault readFault(FileCall::Read, 3, EIO);
    fixture.ChooseFiles({"bank.qus"});
    fixture.Command(kCommandOpen);
  }
  ASSERT_TRUE(PartialLoad());
  const std::size_t read = TheQuestionList().QuestionCount();
  ASSERT_GT(read, 0u);
  UnsavedChanges() = true;
  const std::string refusal =
      "Application response: The file was not read whole: saving it would lose the questions "
      "after the last one read.\nSave the questions under a new name with Save As?";
  const auto unchanged = [&] {
    EXPECT_TRUE(fixture.Dir().Read("bank.qus") == bytes);
    EXPECT_EQ(fixture.Dir().Read("bank.qbk"), "older");
  };

  fixture.Boxes().Clear();
  fixture.Boxes().Answer(IDNO);
  EXPECT_FALSE(fixture.Window().CmSave());
  EXPECT_EQ(fixture.BoxTexts(), std::vector<std::string>{refusal});
  EXPECT_EQ(fixture.Boxes().Boxes()[0].style, MB_YESNO | MB_ICONQUESTION);
  EXPECT_EQ(fixture.FileDialogs().size(), 1u);
  unchanged();

  // Save As onto the file, by another of its names, is refused the same way.
  for (const char* name : {"bank.qus", "link.qus"}) {
    fixture.Boxes().Clear();
    fixture.Boxes().Answer(IDNO);
    fixture.ChooseFiles({name});
    EXPECT_FALSE(fixture.Window().CmSaveAs()) << name;
    EXPECT_EQ(fixture.BoxTexts(), std::vector<std::string>{refusal}) << name;
    unchanged();
  }

  // The close check keeps the program open.
  fixture.Boxes().Clear();
  fixture.Boxes().Answer(IDYES);
  fixture.Boxes().Answer(IDNO);
  EXPECT_FALSE(fixture.Window().CanClose());
  EXPECT_EQ(fixture.BoxTexts().back(), refusal);
  unchanged();

  // Yes goes on to Save As, where a new name works.
  fixture.Boxes().Clear();
  fixture.Boxes().Answer(IDYES);
  fixture.ChooseFiles({"read.qus"});
  EXPECT_TRUE(fixture.Window().CmSave());
  EXPECT_EQ(fixture.BoxTexts(),
            (std::vector<std::string>{refusal,
                                      "Application response: The file has been successfully saved"}));
  std::size_t readEnd = 0;
  for (std::size_t line = 0; line < read; ++line) readEnd = bytes.find('\n', readEnd) + 1;
  EXPECT_EQ(fixture.Dir().Read("read.qus"), bytes.substr(0, readEnd));
  EXPECT_EQ(CurrentFilePath(), fixture.Dir().File("read.qus"));
  EXPECT_FALSE(PartialLoad());
  EXPECT_FALSE(UnsavedChanges());
  unchanged();

  fixture.Boxes().Clear();
  EXPECT_TRUE(fixture.Window().CmSave());
  EXPECT_EQ(fixture.BoxTexts(),
            std::vector<std::string>{"Application response: The file has been successfully saved"});

  PartialLoad() = true;
  fixture.Command(kCommandNew);
  EXPECT_FALSE(PartialLoad());
}

// A save that fails at the folder's sync, after the new version took its name, says so in
// its own box and keeps the changes unsaved; Save As goes on with the file it wrote.
TEST(FileCommandsTest, ASaveNotYetDurableSaysSoAndKeepsTheChangesUnsaved) {
  const std::string notDurable =
      "TQVREApp response: The new version of the file is in place but may not survive a power "
      "cut --Input/output error\n";
  for (const unsigned command : {kCommandSave, kCommandSaveAs}) {
    SCOPED_TRACE(command);
    MainWindowFixture fixture;
    fixture.Dir().Write("quiz.qus", kTwoQuestions);
    fixture.ChooseFiles({"quiz.qus", "copy.qus"});
    fixture.Command(kCommandOpen);
    TheQuestionList().MarkQuestionDeleted(0);
    UnsavedChanges() = true;
    fixture.Boxes().Clear();
    {
      // The new file's sync, then its folder's.
      const InjectedFault folderSync(FileCall::Fsync, 2, EIO);
      fixture.Command(command);
    }
    EXPECT_EQ(fixture.BoxTexts(), std::vector<std::string>{notDurable});
    const char* const saved = command == kCommandSave ? "quiz.qus" : "copy.qus";
    EXPECT_EQ(fixture.Dir().Read(saved), QuestionLine("Who built the ark?"));
    EXPECT_EQ(CurrentFilePath(), fixture.Dir().File(saved));
    EXPECT_TRUE(UnsavedChanges());
  }
}

TEST(FileCommandsTest, SaveAsWritesTheChosenFileWithoutABackup) {
  MainWindowFixture fixture;
  fixture.Dir().Write("quiz.qus", kTwoQuestions);
  // Each file dialog takes the next name: the open gets quiz.qus and the later save gets copy.qus.
  fixture.ChooseFiles({"quiz.qus", "copy.qus"});
  fixture.Command(kCommandOpen);
  UnsavedChanges() = true;
  fixture.Command(kCommandSaveAs);

  ASSERT_EQ(fixture.FileDialogs().size(), 2u);
  EXPECT_EQ(fixture.FileDialogs()[1].mode, FileDialogMode::Save);
  // The question about overwriting is left to the file dialog.
  EXPECT_NE(fixture.FileDialogs()[1].flags & OFN_OVERWRITEPROMPT, 0u);
  EXPECT_EQ(fixture.Dir().Read("copy.qus"), kTwoQuestions);
  EXPECT_FALSE(std::filesystem::exists(fixture.Dir().File("copy.qbk")));
  EXPECT_EQ(CurrentFilePath(), fixture.Dir().File("copy.qus"));
  EXPECT_FALSE(UnsavedChanges());

  // A file that cannot be written keeps the name and the changes.
  UnsavedChanges() = true;
  // The folder does not exist, so the file cannot be created there.
  fixture.ChooseFiles({"no-such-folder/x.qus"});
  fixture.Command(kCommandSaveAs);
  EXPECT_EQ(fixture.BoxTexts().back(), "Application response: The file save was not successful");
  EXPECT_EQ(CurrentFilePath(), fixture.Dir().File("copy.qus"));
  EXPECT_TRUE(UnsavedChanges());
}

TEST(FileCommandsTest, SaveWithoutAFileNameTurnsIntoSaveAsAndACancelKeepsTheChanges) {
  MainWindowFixture fixture;
  fixture.Command(kCommandNew);
  UnsavedChanges() = true;
  // An empty name makes the fixture answer the dialog as cancelled.
  fixture.ChooseFiles({""});
  fixture.Command(kCommandSave);
  ASSERT_EQ(fixture.FileDialogs().size(), 1u);
  EXPECT_EQ(fixture.FileDialogs()[0].mode, FileDialogMode::Save);
  // Cancelling is no failure, so no box reports one.
  EXPECT_TRUE(fixture.Boxes().Boxes().empty());
  EXPECT_TRUE(UnsavedChanges());
}

TEST(FileCommandsTest, ReopenListShowsTheQuestionsInMemoryAndNewEmptiesThem) {
  MainWindowFixture fixture;
  fixture.Dir().Write("quiz.qus", kTwoQuestions);
  fixture.ChooseFiles({"quiz.qus"});
  fixture.Command(kCommandOpen);
  TheQuestionList().MarkQuestionDeleted(1);
  // With the file gone from disk, the list can come only from memory; the deleted question still
  // appears there, marked D.
  std::filesystem::remove(fixture.Dir().File("quiz.qus"));

  fixture.Command(kCommandReopenList);
  EXPECT_EQ(fixture.ListedEntries(),
            (std::vector<std::string>{"    0\t-\tWho was made first?", "    1\tD\tWho built the ark?"}));

  fixture.Command(kCommandNew);
  EXPECT_TRUE(fixture.ListedEntries().empty());
  EXPECT_EQ(TheQuestionList().QuestionCount(), 0u);
  EXPECT_TRUE(CurrentFilePath().empty());
}

TEST(FileCommandsTest, RestoreFromBackupCopiesOrExpandsOntoTheRestoreFile) {
  struct Case {
    const char* what;
    bool compress;
    bool exists;
    int readError;  // of the first read of the backup, or 0
    const char* box;
  };
  const std::vector<Case> cases = {
      {"plain backup", false, true, 0, "RESTORE status: The restore function completed successfully"},
      {"compressed backup", true, true, 0, "RESTORE status: The restore function completed successfully"},
      {"missing backup", false, false, 0, "LzCopy Error:  Source filename invalid."},
      {"unreadable backup", true, true, EIO, "LzCopy Error:  The source file format was not valid."},
  };
  const std::string backup = kTwoQuestions + kTwoQuestions + std::string(200, 'x') + "\r\n";
  for (const Case& c : cases) {
    MainWindowFixture fixture;
    fixture.Dir().Write("DEREZ.QUS", "the old restore file");
    if (c.exists) fixture.Dir().Write("quiz.qbk", backup);
    std::string chosen = "quiz.qbk";
    if (c.compress) {
      const std::string command = "cd '" + fixture.Dir().Path().string() +
                                  "' && /usr/bin/mscompress quiz.qbk >/dev/null 2>&1 && rm quiz.qbk";
      ASSERT_EQ(std::system(command.c_str()), 0) << c.what;
      chosen = "quiz.qbk_";
      ASSERT_TRUE(std::filesystem::exists(fixture.Dir().File(chosen))) << c.what;
      ASSERT_NE(fixture.Dir().Read(chosen), backup) << c.what;
    }
    fixture.ChooseFiles({chosen});
    {
      const InjectedFault readFault(FileCall::Read, c.readError == 0 ? 0 : 1, c.readError);
      fixture.Command(kCommandRestoreBackup);
    }

    ASSERT_EQ(fixture.FileDialogs().size(), 1u);
    EXPECT_EQ(fixture.FileDialogs()[0].title, "Restore from Backup");
    EXPECT_EQ(fixture.FileDialogs()[0].filterIndex, 2);
    EXPECT_EQ(fixture.FileDialogs()[0].mode, FileDialogMode::Save);
    EXPECT_EQ(fixture.BoxTexts(), std::vector<std::string>{c.box}) << c.what;
    const bool restored = c.exists && c.readError == 0;
    EXPECT_EQ(fixture.Dir().Read("DEREZ.QUS"), restored ? backup : "the old restore file") << c.what;
    EXPECT_EQ(CurrentFilePath(), (std::filesystem::current_path() / "DEREZ.QUS").string());
    EXPECT_EQ(fixture.ListRuns(), 0);
  }
}

}  // namespace

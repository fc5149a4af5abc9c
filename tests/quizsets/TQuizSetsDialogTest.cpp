#include "quizsets/TQuizSetsDialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QObject>
#include <QTest>
#include <QWidget>

#include "printing/PrintSetup.h"
#include "questions/QuestionStore.h"
#include "quizsets/QuizSetsIds.h"
#include "windowing/FileDialog.h"
#include "windowing/StandardIds.h"
#include "tests/printing/PrintCommandDriver.h"
#include "tests/quizsets/QuizTestBank.h"
#include "tests/support/DialogControls.h"
#include "tests/support/InjectedFault.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/RunWhen.h"
#include "tests/support/TempDir.h"

namespace {

constexpr const char* kTitle = "Quiz Sets";

// The controls the whole bank turns off.
constexpr int kMaterialControls[] = {kFromBookCombo, kFromChapterBox, kToBookCombo, kToChapterBox};

bool IsEnabled(TQuizSetsDialog& dialog, int id) { return ControlOf(dialog, id)->isEnabled(); }

// Presses Alt with a letter, then types the text into whatever has the focus; a box reached
// by its letter has its text selected, so the typing replaces it.
void AltAndType(TQuizSetsDialog& dialog, char letter, const char* text = "") {
  PressAltKey(dialog, letter);
  QTest::keyClicks(QApplication::focusWidget(), QString::fromUtf8(text));
}

// Whether some text written by the jobs holds the part.
bool Printed(const RecordedJobs& jobs, const std::string& part) {
  const std::vector<std::string> texts = jobs.Texts();
  return std::any_of(texts.begin(), texts.end(),
                     [&](const std::string& text) { return text.find(part) != std::string::npos; });
}

// The open file Bank.qus: ten verses of each of Gen 1 to 3, the levels in turn.
class TQuizSetsDialogTest : public ::testing::Test {
 protected:
  TQuizSetsDialogTest() {
    const char levels[] = {'1', '2', '3', '4'};
    for (int chapter = 1; chapter <= 3; ++chapter) {
      for (int verse = 1; verse <= 10; ++verse) {
        AddQuizQuestion(TheQuestionList(), 1, levels[verse % 4],
                        std::to_string(chapter) + ":" + std::to_string(verse));
      }
    }
    CurrentFilePath() = dir.File("Bank.qus");
    SetPrintSetupResponder([this](PrinterContext&) {
      ++setups;
      return confirmSetup;
    });
    SetFileDialogResponder([this](const FileDialogOptions& options) {
      folderDialogs.push_back(options);
      FileDialogOutcome outcome;
      if (!chosenFolder.empty()) {
        outcome.ending = FileDialogEnding::Chosen;
        outcome.path = chosenFolder;
      }
      return outcome;
    });
  }
  ~TQuizSetsDialogTest() override {
    SetFileDialogResponder({});
    CurrentFilePath().clear();
  }

  // Runs the dialog over the main window; act runs inside its modal loop, and a dialog left
  // open after it is closed. The result it ended with.
  int Run(const std::function<void(TQuizSetsDialog&)>& act) {
    TQuizSetsDialog dialog(&driver.MainWindow());
    bool acted = false;
    const QObject runScope;
    RunWhen([&dialog] { return dialog.IsRunning(); },
            [&] {
              acted = true;
              act(dialog);
              if (dialog.IsRunning()) dialog.CloseDialog(IDOK);
            },
            &runScope);
    const int result = dialog.Execute();
    EXPECT_TRUE(acted) << "the dialog never ran";
    return result;
  }

  // A folder for Save Sets to choose.
  std::string MakeFolder(const char* name) {
    std::filesystem::create_directory(dir.Path() / name);
    chosenFolder = dir.File(name);
    return chosenFolder;
  }

  TempDir dir;
  MessageBoxRecorder boxes;
  PrintCommandDriver driver;
  RecordedJobs jobs{boxes, {10, 2, 400, 3000}};
  int setups = 0;
  bool confirmSetup = true;
  std::vector<FileDialogOptions> folderDialogs;
  std::string chosenFolder;
};

TEST_F(TQuizSetsDialogTest, OpensOnTheWholeBankWithItsFirstCounts) {
  Run([&](TQuizSetsDialog& dialog) {
    EXPECT_EQ(QApplication::activeModalWidget()->windowTitle(), "Quiz Sets");
    EXPECT_TRUE(IsChecked(dialog, kWholeBankCheck));
    EXPECT_FALSE(IsChecked(dialog, kReuseCheck));
    for (int id : kMaterialControls) EXPECT_FALSE(IsEnabled(dialog, id)) << id;
    EXPECT_EQ(dialog.GetCount(kFromBookCombo), 66);
    EXPECT_EQ(dialog.GetDlgItemText(kFromBookCombo), "Gen");
    EXPECT_EQ(dialog.GetDlgItemText(kToBookCombo), "Rev");
    std::vector<std::string> texts;
    for (int id : {kSetsBox, kSetSizeBox, kAlternatesBox, kSingleBox, kHomeRunBox, kSeedBox}) {
      texts.push_back(dialog.GetDlgItemText(id));
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"1", "20", "0", "", "", ""}));
    // Turned off, the material's letters reach nothing.
    const int focus = dialog.FocusedControl();
    PressAltKey(dialog, 'F');
    EXPECT_EQ(dialog.FocusedControl(), focus);
    ClickButton(dialog, kWholeBankCheck);
    for (int id : kMaterialControls) EXPECT_TRUE(IsEnabled(dialog, id)) << id;
  });
}

TEST_F(TQuizSetsDialogTest, TabAndEachLetterReachTheControlsInOrder) {
  const int tabOrder[] = {kWholeBankCheck, kFromBookCombo,  kFromChapterBox, kToBookCombo,
                          kToChapterBox,   kSetsBox,        kSetSizeBox,     kAlternatesBox,
                          kSingleBox,      kDoubleBox,      kTripleBox,      kHomeRunBox,
                          kReuseCheck,     kSeedBox,        kQuizPrintButton, kSaveSetsButton,
                          IDCANCEL};
  // Letters of controls that a press of their letter does not also act on.
  const struct {
    char letter;
    int focus;
  } letters[] = {{'F', kFromBookCombo}, {'H', kFromChapterBox}, {'O', kToBookCombo},
                 {'R', kToChapterBox},  {'S', kSetsBox},        {'Q', kSetSizeBox},
                 {'A', kAlternatesBox}, {'I', kSingleBox},      {'D', kDoubleBox},
                 {'T', kTripleBox},     {'U', kHomeRunBox},     {'E', kSeedBox}};
  Run([&](TQuizSetsDialog& dialog) {
    ClickButton(dialog, kWholeBankCheck);
    std::vector<int> tabbed;
    for (std::size_t i = 0; i < std::size(tabOrder); ++i) {
      tabbed.push_back(dialog.FocusedControl());
      PressKey(dialog, dialog.FocusedControl(), Qt::Key_Tab);
    }
    EXPECT_EQ(tabbed, std::vector<int>(std::begin(tabOrder), std::end(tabOrder)));
    EXPECT_EQ(dialog.FocusedControl(), kWholeBankCheck);
    for (const auto& c : letters) {
      PressAltKey(dialog, c.letter);
      EXPECT_EQ(dialog.FocusedControl(), c.focus) << c.letter;
    }
    // The check boxes' letters turn them over.
    PressAltKey(dialog, 'W');
    PressAltKey(dialog, 'L');
    EXPECT_EQ(dialog.FocusedControl(), kReuseCheck);
    EXPECT_TRUE(IsChecked(dialog, kReuseCheck));
    EXPECT_TRUE(IsChecked(dialog, kWholeBankCheck));
  });
  EXPECT_TRUE(boxes.Boxes().empty());
  EXPECT_EQ(jobs.Attempts(), 0);
}

// The whole journey by keyboard: the material, the counts and the seed typed, Alt+P prints
// through the print setup, the dialog stays open and Alt+C closes it.
TEST_F(TQuizSetsDialogTest, TypedOptionsPrintTheSetsAndTheDialogStaysOpen) {
  bool openAfterPrint = false;
  const int result = Run([&](TQuizSetsDialog& dialog) {
    AltAndType(dialog, 'W');
    AltAndType(dialog, 'H', "1");
    PressAltKey(dialog, 'O');
    PressKey(dialog, kToBookCombo, Qt::Key_Home);
    AltAndType(dialog, 'R', "2");
    AltAndType(dialog, 'S', "2");
    AltAndType(dialog, 'Q', "3");
    AltAndType(dialog, 'A', "1");
    AltAndType(dialog, 'I', "1");
    AltAndType(dialog, 'U', "1");
    AltAndType(dialog, 'E', "77");
    PressAltKey(dialog, 'P');
    openAfterPrint = dialog.IsRunning();
    PressAltKey(dialog, 'C');
  });
  EXPECT_TRUE(openAfterPrint);
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_EQ(setups, 1);
  ASSERT_EQ(jobs.Jobs().size(), 1u);
  EXPECT_EQ(jobs.Jobs()[0]->device.PageCount(), 2);
  EXPECT_TRUE(jobs.Jobs()[0]->device.Ended());
  for (const char* part : {"Bank.qus", "Set 1 of 2", "Set 2 of 2", "Gen 1 - Gen 2", "77"}) {
    EXPECT_TRUE(Printed(jobs, part)) << part;
  }
  EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(TQuizSetsDialogTest, AnEmptySeedIsChosenShownAndDrawsTheSameSetsAgain) {
  std::string seed;
  Run([&](TQuizSetsDialog& dialog) {
    dialog.SetDlgItemText(kSetsBox, "3");
    dialog.SetDlgItemText(kSetSizeBox, "5");
    ClickButton(dialog, kQuizPrintButton);
    seed = dialog.GetDlgItemText(kSeedBox);
    ClickButton(dialog, kQuizPrintButton);
  });
  EXPECT_FALSE(seed.empty());
  EXPECT_TRUE(Printed(jobs, seed));
  ASSERT_EQ(jobs.Jobs().size(), 2u);
  EXPECT_EQ(jobs.Jobs()[0]->device.Writes(), jobs.Jobs()[1]->device.Writes());
}

TEST_F(TQuizSetsDialogTest, ACancelledSetupPrintsNothingAndAJobThatCannotStartSaysSo) {
  confirmSetup = false;
  Run([&](TQuizSetsDialog& dialog) { ClickButton(dialog, kQuizPrintButton); });
  EXPECT_EQ(setups, 1);
  EXPECT_EQ(jobs.Attempts(), 0);
  EXPECT_TRUE(boxes.Boxes().empty());

  confirmSetup = true;
  jobs.RefuseStarts();
  const TQuizSetsDialog* shown = nullptr;
  Run([&](TQuizSetsDialog& dialog) {
    shown = &dialog;
    ClickButton(dialog, kQuizPrintButton);
  });
  EXPECT_EQ(jobs.Attempts(), 1);
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].text, "Printer initialization routine failed.\nOr request was cancelled.");
  EXPECT_EQ(boxes.Boxes()[0].title, "Print Request response");
  EXPECT_EQ(boxes.Boxes()[0].owner, shown);
}

// Each refusal leaves the dialog open on the faulty box, with no seed chosen and nothing drawn.
TEST_F(TQuizSetsDialogTest, ABoxThatHoldsNoNumberOrOptionsOutOfLimitsAreRefused) {
  const struct {
    int box;
    const char* text;
    const char* message;
  } cases[] = {
      {kSetsBox, "two", "The \"Sets\" box must hold a whole number."},
      {kSetSizeBox, "", "The \"Questions per set\" box must hold a whole number."},
      {kAlternatesBox, "1.5", "The \"Alternates\" box must hold a whole number."},
      {kHomeRunBox, "3x", "The \"Home Run\" box must hold a whole number."},
      {kFromChapterBox, "five", "The \"From chapter\" box must hold a whole number."},
      {kSeedBox, "-3", "The \"Seed\" box must hold a whole number."},
      {kSetsBox, "501", "The number of sets must be from 1 to 500."},
      {kSetSizeBox, "99999999999", "The questions per set must be from 1 to 100."},
      {kToChapterBox, "151", "The material must run from a book and chapter of the Bible to another."},
  };
  for (const auto& c : cases) {
    boxes.Clear();
    bool stillRunning = false;
    int focus = 0;
    std::string seed;
    Run([&](TQuizSetsDialog& dialog) {
      ClickButton(dialog, kWholeBankCheck);
      dialog.SetDlgItemText(c.box, c.text);
      ClickButton(dialog, kQuizPrintButton);
      ClickButton(dialog, kSaveSetsButton);
      stillRunning = dialog.IsRunning();
      focus = dialog.FocusedControl();
      seed = dialog.GetDlgItemText(kSeedBox);
    });
    ASSERT_EQ(boxes.Boxes().size(), 2u) << c.text;
    for (const MessageBoxRequest& box : boxes.Boxes()) {
      EXPECT_EQ(box.text, c.message);
      EXPECT_EQ(box.title, kTitle);
    }
    EXPECT_TRUE(stillRunning) << c.text;
    if (std::string(c.message).find("whole number") != std::string::npos) {
      EXPECT_EQ(focus, c.box) << c.text;
    }
    EXPECT_EQ(seed, c.box == kSeedBox ? c.text : "") << c.text;
  }
  EXPECT_EQ(setups, 0);
  EXPECT_TRUE(folderDialogs.empty());
}

TEST_F(TQuizSetsDialogTest, AShortfallIsShownAndNothingIsPrintedOrSaved) {
  bool stillRunning = false;
  Run([&](TQuizSetsDialog& dialog) {
    dialog.SetDlgItemText(kHomeRunBox, "20");
    ClickButton(dialog, kQuizPrintButton);
    ClickButton(dialog, kSaveSetsButton);
    stillRunning = dialog.IsRunning();
  });
  ASSERT_EQ(boxes.Boxes().size(), 2u);
  EXPECT_NE(boxes.Boxes()[0].text.find("Home Run"), std::string::npos) << boxes.Boxes()[0].text;
  EXPECT_EQ(boxes.Boxes()[0].title, kTitle);
  EXPECT_TRUE(stillRunning);
  EXPECT_EQ(setups, 0);
  EXPECT_TRUE(folderDialogs.empty());
}

TEST_F(TQuizSetsDialogTest, SaveSetsWritesASetFileEachIntoTheChosenFolder) {
  const struct {
    const char* openFile;
    const char* prefix;
  } cases[] = {{"Bank.qus", "Bank"}, {"", "Untitled"}};
  for (const auto& c : cases) {
    boxes.Clear();
    CurrentFilePath() = *c.openFile != 0 ? dir.File(c.openFile) : "";
    const std::string folder = MakeFolder(c.prefix);
    bool stillRunning = false;
    Run([&](TQuizSetsDialog& dialog) {
      dialog.SetDlgItemText(kSetsBox, "3");
      dialog.SetDlgItemText(kSetSizeBox, "4");
      dialog.SetDlgItemText(kAlternatesBox, "2");
      ClickButton(dialog, kSaveSetsButton);
      stillRunning = dialog.IsRunning();
    });
    EXPECT_TRUE(stillRunning);
    ASSERT_FALSE(folderDialogs.empty());
    EXPECT_EQ(folderDialogs.back().mode, FileDialogMode::Folder);
    for (int set = 1; set <= 3; ++set) {
      const std::string name = std::string(c.prefix) + "-set0" + std::to_string(set) + ".qus";
      const std::string file = std::string(c.prefix) + "/" + name;
      const std::string text = dir.Read(file);
      EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 6) << file;
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 3) << folder;
    ASSERT_EQ(boxes.Boxes().size(), 1u) << c.prefix;
    EXPECT_EQ(boxes.Boxes()[0].text, "3 set files were saved in " + folder + ".");
    EXPECT_EQ(boxes.Boxes()[0].title, kTitle);
  }
}

TEST_F(TQuizSetsDialogTest, SaveSetsAsksOnceBeforeReplacingSetFilesThatAreThere) {
  const std::string folder = MakeFolder("sets");
  dir.Write("sets/Bank-set02.qus", "old\r\n");
  dir.Write("sets/Bank-set03.qus", "old\r\n");
  for (const int answer : {IDNO, IDYES}) {
    boxes.Clear();
    boxes.Answer(answer);
    Run([&](TQuizSetsDialog& dialog) {
      dialog.SetDlgItemText(kSetsBox, "3");
      dialog.SetDlgItemText(kSetSizeBox, "2");
      ClickButton(dialog, kSaveSetsButton);
    });
    const bool replaced = answer == IDYES;
    ASSERT_EQ(boxes.Boxes().size(), replaced ? 2u : 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "Set files of Bank are in " + folder + " already.\nReplace them?");
    EXPECT_EQ(boxes.Boxes()[0].style, static_cast<unsigned>(MB_YESNO | MB_ICONQUESTION));
    EXPECT_EQ(std::filesystem::exists(dir.File("sets/Bank-set01.qus")), replaced);
    EXPECT_EQ(dir.Read("sets/Bank-set03.qus") == "old\r\n", !replaced);
  }
}

TEST_F(TQuizSetsDialogTest, AFileThatCannotBeWrittenStopsTheSaving) {
  const std::string folder = MakeFolder("sets");
  InjectedFault noSpace(FileCall::Write, 2, ENOSPC);
  Run([&](TQuizSetsDialog& dialog) {
    dialog.SetDlgItemText(kSetsBox, "3");
    dialog.SetDlgItemText(kSetSizeBox, "2");
    ClickButton(dialog, kSaveSetsButton);
  });
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].text,
            "Could not write " + folder + "/Bank-set02.qus --No space left on device\n");
  EXPECT_EQ(boxes.Boxes()[0].title, kTitle);
  EXPECT_TRUE(std::filesystem::exists(dir.File("sets/Bank-set01.qus")));
  EXPECT_FALSE(std::filesystem::exists(dir.File("sets/Bank-set02.qus")));
  EXPECT_FALSE(std::filesystem::exists(dir.File("sets/Bank-set03.qus")));
}

}  // namespace

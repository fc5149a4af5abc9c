#include "shell/TMainWindow.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QMainWindow>

#include "editing/VerseTextOption.h"
#include "questions/QuestionStore.h"
#include "reference/ValidateReferences.h"
#include "resources/MenuCommands.h"
#include "resources/ProgramResources.h"
#include "tests/shell/MainWindowFixture.h"
#include "windowing/HelpViewer.h"
#include "windowing/StandardIds.h"
#include "windowing/WindowImpl.h"

namespace {

// Greyed until a file is new or open.
constexpr unsigned kFileCommands[] = {kCommandSave, kCommandSaveAs, kCommandPrint,
                                      kCommandReopenList, kCommandQuizSets};

TEST(TMainWindowTest, MenuStartsWithTheFileCommandsGreyedAndNewEnablesThem) {
  MainWindowFixture fixture;
  TMainWindow& window = fixture.Window();
  for (unsigned command : {kCommandNew, kCommandOpen, CM_EXIT, kCommandRestoreBackup,
                           kCommandValidateReferences, kCommandRefreshReferenceTable,
                           kCommandHelp, kCommandAbout}) {
    EXPECT_TRUE(window.IsMenuItemEnabled(command)) << command;
  }
  for (unsigned command : kFileCommands) EXPECT_FALSE(window.IsMenuItemEnabled(command)) << command;
  EXPECT_TRUE(window.IsMenuItemChecked(kCommandValidateReferences));

  fixture.Command(kCommandNew);
  EXPECT_EQ(fixture.ListRuns(), 1);
  for (unsigned command : kFileCommands) EXPECT_TRUE(window.IsMenuItemEnabled(command)) << command;
}

// Two flips, so both directions are checked and the global option ends as it began.
TEST(TMainWindowTest, ValidateReferencesFlipsTheOptionAndItsCheckMarkTogether) {
  MainWindowFixture fixture;
  fixture.Command(kCommandValidateReferences);
  EXPECT_FALSE(ValidateReferencesOn);
  EXPECT_FALSE(fixture.Window().IsMenuItemChecked(kCommandValidateReferences));
  fixture.Command(kCommandValidateReferences);
  EXPECT_TRUE(ValidateReferencesOn);
  EXPECT_TRUE(fixture.Window().IsMenuItemChecked(kCommandValidateReferences));
}

// Each fixture stands for a run of the program: the option comes back from the settings file.
TEST(TMainWindowTest, ShowVerseTextIsOffAtFirstAndKeepsItsMarkBetweenRuns) {
  const std::filesystem::path config = std::getenv("XDG_CONFIG_HOME");
  const std::filesystem::path settings = config / "org.qvredit.QuestionEditor" / "QuestionEditor.conf";
  const auto markAfterRun = [&](int toggles) {
    TheVerseTextOption() = {};
    MainWindowFixture fixture;
    const bool atStart = fixture.Window().IsMenuItemChecked(kCommandShowVerseText);
    for (int i = 0; i < toggles; ++i) fixture.Command(kCommandShowVerseText);
    EXPECT_EQ(fixture.Window().IsMenuItemChecked(kCommandShowVerseText), TheVerseTextOption().shown);
    EXPECT_TRUE(fixture.Window().IsMenuItemChecked(kCommandValidateReferences));
    return atStart;
  };
  EXPECT_FALSE(markAfterRun(1));
  std::vector<std::filesystem::path> written;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(config)) {
    if (!entry.is_directory()) written.push_back(entry.path());
  }
  EXPECT_EQ(written, std::vector<std::filesystem::path>{settings});
  EXPECT_TRUE(markAfterRun(0));
  EXPECT_TRUE(markAfterRun(1));
  EXPECT_FALSE(markAfterRun(2));
  EXPECT_FALSE(markAfterRun(0));
}

// CanClose answers whether the window may close. With Yes it depends on the save going through, so
// a cancelled Save As keeps the window open.
TEST(TMainWindowTest, CloseCheckAsksOnlyWithUnsavedChanges) {
  struct Case {
    const char* what;
    bool unsaved;
    int answer;
    bool knownFile;
    bool mayClose;
    const char* afterConfirm;  // the box after "Confirm Save", if any
  };
  const std::vector<Case> cases = {
      {"nothing to save", false, IDYES, true, true, nullptr},
      {"No drops the changes", true, IDNO, true, true, nullptr},
      {"Cancel stays", true, IDCANCEL, true, false, nullptr},
      {"Yes saves", true, IDYES, true, true, "The file has been successfully saved"},
      {"Yes without a file name cancelled in Save As", true, IDYES, false, false, nullptr},
  };
  for (const Case& c : cases) {
    MainWindowFixture fixture;
    fixture.Dir().Write("quiz.qus", QuestionLine("Who was made first?"));
    // Without a known path, Yes has to go through Save As.
    if (c.knownFile) CurrentFilePath() = fixture.Dir().File("quiz.qus");
    UnsavedChanges() = c.unsaved;
    // The empty name cancels a file dialog; it is used only by the case that reaches Save As.
    fixture.ChooseFiles({""});
    fixture.Boxes().Answer(c.answer);
    EXPECT_EQ(fixture.Window().CanClose(), c.mayClose) << c.what;
    const auto& boxes = fixture.Boxes().Boxes();
    if (!c.unsaved) {
      EXPECT_TRUE(boxes.empty()) << c.what;
      continue;
    }
    ASSERT_FALSE(boxes.empty()) << c.what;
    EXPECT_EQ(boxes[0].text, "Changes have not been saved.\nSave them now?");
    EXPECT_EQ(boxes[0].title, "Confirm Save");
    EXPECT_EQ(boxes[0].style, 35u);
    EXPECT_EQ(boxes[0].owner, &fixture.Window());
    if (c.afterConfirm != nullptr) {
      ASSERT_EQ(boxes.size(), 2u) << c.what;
      EXPECT_EQ(boxes[1].text, c.afterConfirm);
    } else {
      EXPECT_EQ(boxes.size(), 1u) << c.what;
    }
    // A file dialog appears only for Yes without a known file.
    EXPECT_EQ(fixture.FileDialogs().size(), c.knownFile || c.answer != IDYES ? 0u : 1u) << c.what;
    // The flag survives when the window stays open, and also after No, which lets the window close
    // without clearing it. Only a completed save clears it.
    EXPECT_EQ(UnsavedChanges(), !c.mayClose || c.answer == IDNO) << c.what;
  }
}

// The logo is 300 by 260. In a client area of 351 by 301 it starts at (51 / 2, 41 / 2) = (25, 20),
// rounded down. In 200 by 150 the offsets would be negative, so they are held at 0 and the logo
// loses its right and bottom parts.
TEST(TMainWindowTest, LogoIsCentredOnTheDesktopColourAndClippedFromItsCorner) {
  MainWindowFixture fixture;
  TMainWindow& window = fixture.Window();
  window.Show();
  auto* frame = static_cast<QMainWindow*>(window.Impl().widget.data());
  const QImage logo(QString::fromStdString(FindImageResource("LOGO")));
  ASSERT_EQ(logo.size(), QSize(300, 260));

  for (QSize client : {QSize(351, 301), QSize(200, 150)}) {
    // Sizing the central widget itself gives exact client sizes, whatever the menu and frame take
    // up.
    frame->centralWidget()->setFixedSize(client);
    const QImage shown = frame->centralWidget()->grab().toImage();
    const int left = std::max(0, (client.width() - 300) / 2);
    const int top = std::max(0, (client.height() - 260) / 2);
    EXPECT_EQ(shown.pixelColor(left, top), logo.pixelColor(0, 0)) << client.width();
    // With no margin at the left there is no background pixel to look at.
    if (left > 0) {
      EXPECT_EQ(shown.pixelColor(left - 1, top), QColor(0x00, 0x80, 0x80));
    }
  }
}

// The inner block destroys the fixture and its window, so the last check sees what is left of the
// help viewer afterwards.
TEST(TMainWindowTest, HelpShowsTheGuideAtItsContentsAndClosesWithTheWindow) {
  {
    MainWindowFixture fixture;
    fixture.Window().SetHelpFilePath(kHelpGuidePath);
    fixture.Command(kCommandHelp);
    EXPECT_TRUE(IsHelpShown());
    EXPECT_EQ(HelpPageShown(), kHelpGuidePath);
  }
  EXPECT_FALSE(IsHelpShown());
}

TEST(TMainWindowTest, AboutShowsTheVersionAndClosesWithOk) {
  MainWindowFixture fixture;
  bool shown = false;
  // Queued before the command because the About dialog is modal: the command does not return until
  // the dialog closes, and the timer fires inside the dialog's own event loop.
  QTimer::singleShot(0, [&] {
    auto* about = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(about, nullptr);
    QStringList texts;
    for (QLabel* label : about->findChildren<QLabel*>()) texts << label->text();
    EXPECT_TRUE(texts.contains("Version 2.5"));
    QPushButton* ok = nullptr;
    for (QPushButton* button : about->findChildren<QPushButton*>()) {
      if (button->text() == "&Ok") ok = button;
    }
    ASSERT_NE(ok, nullptr);
    // Set only once the button was found, so the check after the command shows that the lambda got
    // this far.
    shown = true;
    ok->click();
  });
  fixture.Command(kCommandAbout);
  EXPECT_TRUE(shown);
}

// Closed as the system menu's Close does.
TEST(TMainWindowTest, QuizSetsRunsItsDialogOverTheWindow) {
  MainWindowFixture fixture;
  QString title;
  QWidget* owner = nullptr;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    title = dialog->windowTitle();
    owner = dialog->parentWidget();
    dialog->reject();
  });
  fixture.Command(kCommandQuizSets);
  EXPECT_EQ(title, "Quiz Sets");
  EXPECT_EQ(owner, fixture.Window().Impl().widget.data());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace

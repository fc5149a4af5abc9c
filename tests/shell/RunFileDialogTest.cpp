/*
 * Runs RunFileDialog against a scripted file dialog and checks the options the dialog was shown,
 * the result code and what was written back into the request. Each ScriptedFileDialog answers
 * through the global file dialog responder, so it has to be alive when RunFileDialog is called,
 * and its record is read before it goes out of scope. The fixture supplies the program's string
 * resources, a temporary directory and a recorder for message boxes. Table-driven tests make a new
 * dialog and request for each case, while the box recorder lasts for the whole test.
 */
#include "shell/RunFileDialog.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "resources/ProgramResources.h"
#include "windowing/FileDialog.h"
#include "windowing/MessageBox.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/TempDir.h"

namespace {

// Answers every file dialog with one scripted outcome and keeps the options it was shown.
class ScriptedFileDialog {
 public:
  // The same answer is given however often a dialog is shown, and each showing adds one entry to
  // `shown`.
  explicit ScriptedFileDialog(FileDialogOutcome answer) {
    // The lambda keeps `this`, so the object must stay at one address; that is why copying is
    // deleted.
    SetFileDialogResponder([this, answer](const FileDialogOptions& options) {
      shown.push_back(options);
      return answer;
    });
  }
  // Takes the responder out again, since it would otherwise point at a destroyed object. It clears
  // whatever responder is set, so two of these should not overlap.
  ~ScriptedFileDialog() { SetFileDialogResponder({}); }
  ScriptedFileDialog(const ScriptedFileDialog&) = delete;
  ScriptedFileDialog& operator=(const ScriptedFileDialog&) = delete;

  std::vector<FileDialogOptions> shown;
};

// The last field is the dialog's error number, which is 0 for a dialog that ended normally.
FileDialogOutcome Chosen(std::string path, int filterIndex) {
  return {FileDialogEnding::Chosen, std::move(path), filterIndex, 0};
}

// Leaves Title, InitialDir, Flags and Owner at their defaults, so a test that doesn't set them
// sees what RunFileDialog puts in their place.
FileDialogRequest OpenRequest() {
  FileDialogRequest request;
  request.Mode = kFileDialogOpenStyle;
  request.FilterResource = kFileFilterString;
  request.FilterIndex = 1;
  request.DefaultExtension = "QUS";
  return request;
}

class RunFileDialogTest : public ::testing::Test {
 protected:
  // Runs before each test, so the string table that one test installs for itself does not reach
  // the next.
  void SetUp() override { InstallProgramResources(); }
  TempDir dir;
  MessageBoxRecorder boxes;
};

// The request sets no flags, so the flags seen here are the defaults of each style. Afterwards the
// request holds the chosen path, its folder and the filter the user ended on.
TEST_F(RunFileDialogTest, EachStyleShowsItsDialogAndTakesTheChosenFile) {
  struct Case {
    std::int16_t mode;
    FileDialogMode shownMode;
    unsigned flags;
  };
  // Open insists that the file exists; Save instead asks before overwriting one.
  const std::vector<Case> cases = {
      {kFileDialogOpenStyle, FileDialogMode::Open, OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST},
      {kFileDialogSaveStyle, FileDialogMode::Save,
       OFN_PATHMUSTEXIST | OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_SHOWHELP},
  };
  for (const Case& c : cases) {
    ScriptedFileDialog dialog(Chosen("/quiz/2024 season/DEREZ.QUS", 2));
    FileDialogRequest request = OpenRequest();
    request.Mode = c.mode;
    ASSERT_EQ(RunFileDialog(request), kFileDialogChosen);

    ASSERT_EQ(dialog.shown.size(), 1u);
    const FileDialogOptions& options = dialog.shown[0];
    EXPECT_EQ(options.mode, c.shownMode);
    EXPECT_EQ(options.flags, c.flags);
    EXPECT_EQ(options.filters, (std::vector<FileDialogFilter>{{"All QVR Files", "*.qus"},
                                                              {"Backup file", "*.qbk"}}));
    // The dialog gets the 1 that the request came with; the 2 from the outcome is stored in the
    // request only after the dialog ends.
    EXPECT_EQ(options.filterIndex, 1);
    // An empty InitialDir makes the dialog start in the test's directory.
    EXPECT_EQ(options.startDirectory, dir.Path().string());
    EXPECT_EQ(options.title, "");
    EXPECT_EQ(options.defaultExtension, "QUS");
    EXPECT_EQ(request.FilePath, "/quiz/2024 season/DEREZ.QUS");
    // The folder is the path up to and including its last slash, so DEREZ.QUS is cut off and the
    // slash stays.
    EXPECT_EQ(request.InitialDir, "/quiz/2024 season/");
    EXPECT_EQ(request.FilterIndex, 2);
  }
  EXPECT_TRUE(boxes.Boxes().empty());
}

// Values set in the request win over the defaults, and an empty extension stays empty.
TEST_F(RunFileDialogTest, RequestFieldsReachTheDialog) {
  ScriptedFileDialog dialog(Chosen("/DEREZ.QBK", 2));
  FileDialogRequest request = OpenRequest();
  request.Mode = kFileDialogSaveStyle;
  request.InitialDir = "/quiz/";
  request.Title = "Restore from Backup";
  request.FilterIndex = 0;
  request.Flags = OFN_PATHMUSTEXIST;
  request.DefaultExtension = "";
  ASSERT_EQ(RunFileDialog(request), kFileDialogChosen);
  const FileDialogOptions& options = dialog.shown.at(0);
  EXPECT_EQ(options.startDirectory, "/quiz/");
  EXPECT_EQ(options.title, "Restore from Backup");
  // A FilterIndex of 0 is raised to 1, the first filter.
  EXPECT_EQ(options.filterIndex, 1);
  // Flags given by the request replace the Save defaults as a whole; the overwrite prompt is not
  // added back.
  EXPECT_EQ(options.flags, OFN_PATHMUSTEXIST);
  EXPECT_EQ(options.defaultExtension, "");
  // For a file in the root folder, the part up to the last slash is the slash itself.
  EXPECT_EQ(request.InitialDir, "/");
}

// The last character of the resource string is its separator, whatever it is: 600 splits at '#'
// into Text, *.txt;*.doc, All and *. The pieces are then taken in pairs of name and pattern.
TEST_F(RunFileDialogTest, FilterListIsCutAtItsLastCharacter) {
  constexpr StringResource kStrings[] = {
      {600, "Text#*.txt;*.doc#All#*#"},
      {601, "One|*.one|Dangling|"},
      {602, "One|*.one||*.two|Three|*.three|"},
      {603, "|"},
  };
  InstallResources({{}, {}, {}, kStrings, {}});
  struct Case {
    std::uint16_t id;
    std::vector<FileDialogFilter> filters;
  };
  // In 601 the name Dangling has no pattern and is dropped. In 602 the empty piece after *.one
  // ends the list, so Three is not reached. In 603 there is nothing but the separator, which gives
  // no filters.
  const std::vector<Case> cases = {
      {600, {{"Text", "*.txt;*.doc"}, {"All", "*"}}},
      {601, {{"One", "*.one"}}},
      {602, {{"One", "*.one"}}},
      {603, {}},
  };
  for (const Case& c : cases) {
    // Only the filters shown matter here, so the result is ignored. The default outcome must raise
    // no box, or the check after the loop fails.
    ScriptedFileDialog dialog(FileDialogOutcome{});
    FileDialogRequest request = OpenRequest();
    request.FilterResource = c.id;
    RunFileDialog(request);
    EXPECT_EQ(dialog.shown.at(0).filters, c.filters) << c.id;
  }
  EXPECT_TRUE(boxes.Boxes().empty());
}

// Id 0 stands for no filter given, and 999 is an id with no string. Both put up a box and then
// show the dialog with an empty filter list, and the chosen file still counts.
TEST_F(RunFileDialogTest, MissingFilterIsReportedAndTheDialogStillShown) {
  struct Case {
    std::uint16_t resource;
    const char* text;
  };
  const std::vector<Case> cases = {
      {0, "ERROR - File filter criteria not provided"},
      {999, "Cannot read file filter string from EXE file"},
  };
  int ownerStandIn = 0;
  // Only the address is compared with the box's owner. The pointer must not be dereferenced, as
  // there is no window behind it.
  TWindow* owner = reinterpret_cast<TWindow*>(&ownerStandIn);
  for (const Case& c : cases) {
    // The recorder belongs to the fixture; without this the second case would find two boxes.
    boxes.Clear();
    ScriptedFileDialog dialog(Chosen("/quiz/A.QUS", 1));
    FileDialogRequest request = OpenRequest();
    request.FilterResource = c.resource;
    request.Owner = owner;
    EXPECT_EQ(RunFileDialog(request), kFileDialogChosen);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    const MessageBoxRequest& box = boxes.Boxes()[0];
    EXPECT_EQ(box.text, c.text);
    EXPECT_EQ(box.title, "Message Dispatched");
    EXPECT_EQ(box.style, MB_YESNO | MB_ICONQUESTION);
    EXPECT_EQ(box.kind, MessageBoxKind::Plain);
    EXPECT_EQ(box.owner, owner);
    ASSERT_EQ(dialog.shown.size(), 1u);
    EXPECT_TRUE(dialog.shown[0].filters.empty());
  }
}

// A failure with error number 0 is treated as a cancel and stays silent. Only a nonzero number
// gives kFileDialogFailed and a box, which prints it in decimal: 0x3003 is 3 * 4096 + 3 = 12291.
TEST_F(RunFileDialogTest, DialogEndingWithoutAFileLeavesTheRequestAlone) {
  struct Case {
    FileDialogOutcome outcome;
    int result;
    std::optional<std::string> box;
  };
  const std::vector<Case> cases = {
      {{FileDialogEnding::Cancelled, "", 1, 0}, kFileDialogCancelled, std::nullopt},
      {{FileDialogEnding::Failed, "", 1, 0}, kFileDialogCancelled, std::nullopt},
      {{FileDialogEnding::Failed, "", 1, 0x3003}, kFileDialogFailed, "Common Dialog Error# 12291"},
  };
  for (const Case& c : cases) {
    boxes.Clear();
    ScriptedFileDialog dialog(c.outcome);
    FileDialogRequest request = OpenRequest();
    // These values differ from the outcome's empty path and filter index 1, so a write-back would
    // show.
    request.FilePath = "/quiz/OLD.QUS";
    request.InitialDir = "/quiz/";
    request.FilterIndex = 2;
    EXPECT_EQ(RunFileDialog(request), c.result);
    EXPECT_EQ(request.FilePath, "/quiz/OLD.QUS");
    EXPECT_EQ(request.InitialDir, "/quiz/");
    EXPECT_EQ(request.FilterIndex, 2);
    if (!c.box) {
      EXPECT_TRUE(boxes.Boxes().empty());
      continue;
    }
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    const MessageBoxRequest& box = boxes.Boxes()[0];
    EXPECT_EQ(box.text, *c.box);
    EXPECT_EQ(box.title, "NWFILDLG Error");
    EXPECT_EQ(box.style, MB_OK | MB_ICONQUESTION);
    EXPECT_EQ(box.kind, MessageBoxKind::Plain);
    // The request names no owner here, and the box goes to the active window.
    EXPECT_EQ(box.owner, ActiveWindow());
  }
}

// The missing filter would raise a box if it were looked up, so the empty recorder also shows that
// the mode is checked first.
TEST_F(RunFileDialogTest, UnknownModeShowsNothing) {
  for (std::int16_t mode : {0, 3}) {
    ScriptedFileDialog dialog(Chosen("/quiz/A.QUS", 1));
    FileDialogRequest request = OpenRequest();
    request.Mode = mode;
    request.FilterResource = 0;
    EXPECT_EQ(RunFileDialog(request), kFileDialogBadMode) << mode;
    EXPECT_TRUE(dialog.shown.empty());
    EXPECT_EQ(request.FilePath, "");
  }
  EXPECT_TRUE(boxes.Boxes().empty());
}

}  // namespace

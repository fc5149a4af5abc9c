#include "shell/TMainWindow.h"

#include <algorithm>
#include <utility>

#include "dialogs/PrivateMessages.h"
#include "editing/TEditQuestionDialog.h"
#include "editing/VerseTextOption.h"
#include "printing/PrintCommand.h"
#include "printing/TPrintDialog.h"
#include "questionlist/TQuestionListDialog.h"
#include "questions/QuestionBackup.h"
#include "questions/QuestionFileWriter.h"
#include "questions/QuestionStore.h"
#include "questions/StoreRecovery.h"
#include "quizsets/QuizSetsCommand.h"
#include "reference/ReferenceTable.h"
#include "reference/ValidateReferences.h"
#include "resources/MenuCommands.h"
#include "windowing/HelpViewer.h"
#include "windowing/MessageBox.h"
#include "windowing/TDialog.h"
#include "windowing/TPaintContext.h"

namespace {

constexpr const char* kLogo = "LOGO";
// Posted to itself by OpenOnceRunning.
constexpr unsigned WM_OPENSTARTFILE = WM_USER + 1;

// Item 303 of the main window's menu, as the option's check mark.
class ValidateMenuItem : public MenuCheck {
 public:
  // Holds only a reference, so the window must outlive the item; CmValidateReferences builds one
  // for a single call.
  explicit ValidateMenuItem(TWindow& window) : window(window) {}
  MenuMark Mark() const override {
    return window.IsMenuItemChecked(kCommandValidateReferences) ? MenuMark::Checked
                                                               : MenuMark::Unchecked;
  }
  void SetMark(MenuMark mark) override {
    window.CheckMenuItem(kCommandValidateReferences, mark == MenuMark::Checked);
  }

 private:
  TWindow& window;
};

}  // namespace

TMainWindow::TMainWindow() : TWindow(nullptr, "QVR Question Editor") {
  // Outer size 350 x 350 at 50, 50; no sizing border.
  Attr = {50, 50, 350, 350, WS_OVERLAPPEDWINDOW & ~WS_THICKFRAME, "COMMANDS"};
  Respond(ResponseKind::Command, kCommandNew, &TMainWindow::CmNew);
  Respond(ResponseKind::Command, kCommandOpen, &TMainWindow::CmOpen);
  Respond(ResponseKind::Command, kCommandSave, [this](TMessage&) { CmSave(); });
  Respond(ResponseKind::Command, kCommandSaveAs, [this](TMessage&) { CmSaveAs(); });
  Respond(ResponseKind::Command, kCommandPrint, [this](TMessage&) { PrintCommand(this); });
  Respond(ResponseKind::Command, kCommandReopenList, &TMainWindow::CmReopenList);
  Respond(ResponseKind::Command, kCommandRestoreBackup, &TMainWindow::CmRestoreBackup);
  Respond(ResponseKind::Command, kCommandValidateReferences, &TMainWindow::CmValidateReferences);
  Respond(ResponseKind::Command, kCommandRefreshReferenceTable,
          &TMainWindow::CmRefreshReferenceTable);
  Respond(ResponseKind::Command, kCommandShowVerseText, &TMainWindow::CmShowVerseText);
  Respond(ResponseKind::Command, kCommandQuizSets, [this](TMessage&) { QuizSetsCommand(this); });
  Respond(ResponseKind::Command, kCommandHelp, &TMainWindow::CmHelp);
  Respond(ResponseKind::Command, kCommandAbout, &TMainWindow::CmAbout);
  Respond(ResponseKind::Message, WM_OPENSTARTFILE, [this](TMessage&) { OpenQuestionFile(startFile); });
}

TMainWindow::~TMainWindow() {
  CloseHelp();
  // Cleared only if it still points here, so that another window's registration is not lost.
  if (MainWindowHandle == this) MainWindowHandle = nullptr;
}

bool TMainWindow::Create() {
  if (!TWindow::Create()) return false;
  LoadVerseTextOption();
  CheckMenuItem(kCommandShowVerseText, TheVerseTextOption().shown);
  return true;
}

bool TMainWindow::CanClose() {
  if (!TWindow::CanClose()) return false;
  if (!UnsavedChanges()) return true;
  switch (ShowMessageBox(this, "Changes have not been saved.\nSave them now?", "Confirm Save",
                         MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES:
      return CmSave();
    case IDNO:
      DropRecoveryRecord();
      return true;
    default:
      return false;
  }
}

void TMainWindow::OpenOnceRunning(std::string path) {
  // The message carries no text, so the path waits in a member until the handler reads it.
  startFile = std::move(path);
  PostMessage(WM_OPENSTARTFILE);
}

// The :: is needed because the member function hides the free function of the same name.
int TMainWindow::WriteQuestionFile(const std::string& path) { return ::WriteQuestionFile(path, this); }

int TMainWindow::SaveWithBackup() { return ::SaveWithBackup(this); }

void TMainWindow::EnableFileCommands() {
  for (unsigned command :
       {kCommandSave, kCommandSaveAs, kCommandPrint, kCommandReopenList, kCommandQuizSets}) {
    EnableMenuItem(command, true);
  }
}

// Relays three private messages to the dialog concerned. With no such dialog registered the target
// stays null and nothing is relayed, but the base class gets the message in either case.
void TMainWindow::DefWndProc(TMessage& message) {
  TWindow* target = nullptr;
  std::uint32_t wParam = 0;
  switch (message.message) {
    case WM_FILLQUESTIONLIST:
      target = CurrentListDialog;
      break;
    case WM_SETUPQUESTION:
      target = CurrentEditDialog;
      // Only this message carries a value; the other two are passed on with a zero wParam.
      wParam = message.wParam;
      break;
    case WM_INITPRINTDIALOG:
      target = CurrentPrintDialog;
      break;
    default:
      break;
  }
  // Posted, not sent, so the dialog handles it later from the message queue.
  if (target != nullptr) target->PostMessage(message.message, wParam, 0);
  TWindow::DefWndProc(message);
}

void TMainWindow::GetWindowClass(WindowClass& windowClass) {
  windowClass.iconName = "DIAMOND";
  windowClass.background = SystemColor::Desktop;
}

void TMainWindow::Paint(TPaintContext& context) {
  // Centred, divided with truncation toward zero, never left of or above the corner.
  const int left = std::max(0, (ClientWidth() - context.ImageWidth(kLogo)) / 2);
  // With a client height of 300 and an image height of 101, 199 / 2 gives 99. An image 400 high
  // gives -50, which is raised to 0, so its top edge stays visible.
  const int top = std::max(0, (ClientHeight() - context.ImageHeight(kLogo)) / 2);
  context.DrawImage(kLogo, left, top);
}

void TMainWindow::CmValidateReferences() {
  ValidateMenuItem item(*this);
  // The toggle sees the menu item only through the MenuCheck interface, so the window's check mark
  // is where the option's state is shown.
  ToggleValidateReferences(item);
}

void TMainWindow::CmRefreshReferenceTable() { RefreshReferenceTable(); }

void TMainWindow::CmShowVerseText() {
  VerseTextOption& option = TheVerseTextOption();
  option.shown = !option.shown;
  // An option that cannot be kept still holds for this run.
  StoreVerseTextOption();
  CheckMenuItem(kCommandShowVerseText, option.shown);
}

// The path is empty until SetHelpFilePath has been called, which TQVREApp does during start-up.
void TMainWindow::CmHelp() { ShowHelpContents(this, helpFilePath); }

void TMainWindow::CmAbout() {
  TDialog about(this, "ABOUT");
  about.Execute();
}

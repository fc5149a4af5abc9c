#include "questionlist/TQuestionListDialog.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "dialogs/PrivateMessages.h"
#include "editing/TEditQuestionDialog.h"
#include "questionlist/QuestionEntry.h"
#include "questionlist/QuestionListCommands.h"
#include "questionlist/QuestionListIds.h"
#include "questionlist/QuestionListMenu.h"
#include "questionlist/QuestionListUndo.h"
#include "questions/QuestionStore.h"
#include "questions/StoreRecovery.h"
#include "questions/TQuestionFileLoader.h"
#include "windowing/MessageBox.h"
#include "windowing/PopupMenu.h"
#include "windowing/Utf8Text.h"

namespace {

constexpr const char* kEditTemplateName = "EDITQUESTION";
constexpr const char* kListKeysName = "QUESTIONLIST";
constexpr const char* kNothingSelected = "No item is currently selected";
constexpr const char* kUserErrorTitle = "User Error";
constexpr const char* kAlreadyDeleted =
    "Question is already deleted!\n\nEDIT the question to restore it.";
constexpr const char* kDeleteErrorTitle = "Delete Error";
constexpr const char* kConfirmDeleteTitle = "Confirm Delete";

// Tab stops of the entries in dialog units, as multiples of a quarter of the horizontal base
// unit.
constexpr int kNumberTabStop = 12;
constexpr int kMarkTabStop = 16;

// Runs one edit dialog on top of the list dialog.
void RunEditDialog(TQuestionListDialog& owner, std::uint32_t questionIndex) {
  TEditQuestionDialog dialog(&owner, kEditTemplateName, questionIndex);
  // Set before Execute, so that the running dialog can be reached through it.
  CurrentEditDialog = &dialog;
  dialog.Execute();
}

}  // namespace

TQuestionListDialog::TQuestionListDialog(TWindow* parent, std::string_view templateName,
                                         LoadMode loadMode)
    : TDialog(parent, templateName) {
  CurrentListEntries = this;
  if (loadMode == LoadMode::Load) loader = std::make_unique<TQuestionFileLoader>(parent);
  MainWindowHandle = FocusWindowOr(parent);
  if (MainWindowHandle != nullptr) MainWindowHandle->PostMessage(WM_FILLQUESTIONLIST);

  Respond(ResponseKind::Control, kQuestionListBox, &TQuestionListDialog::HandleListNotify);
  Respond(ResponseKind::Control, kEditButton, &TQuestionListDialog::HandleEdit);
  Respond(ResponseKind::Control, kAddButton, &TQuestionListDialog::HandleAdd);
  Respond(ResponseKind::Control, kDeleteButton, &TQuestionListDialog::HandleDelete);
  Respond(ResponseKind::Control, kCloseButton, &TQuestionListDialog::HandleClose);
  LoadAccelerators(kListKeysName);
  Respond(ResponseKind::Command, kCommandFind, [this](TMessage&) { finder.Find(); });
  Respond(ResponseKind::Command, kCommandFindNext,
          [this](TMessage&) { finder.FindNext(SearchDirection::Forward); });
  Respond(ResponseKind::Command, kCommandFindPrevious,
          [this](TMessage&) { finder.FindNext(SearchDirection::Backward); });
  Respond(ResponseKind::Command, kCommandGoTo, [this](TMessage&) { finder.GoTo(); });
  Respond(ResponseKind::Command, kCommandEditQuestions, &TQuestionListDialog::HandleEdit);
  Respond(ResponseKind::Command, kCommandAddQuestion, &TQuestionListDialog::HandleAdd);
  Respond(ResponseKind::Command, kCommandDeleteQuestions, &TQuestionListDialog::HandleDelete);
  Respond(ResponseKind::Command, kCommandUndo, [this](TMessage&) { UndoInList(*this); });
  Respond(ResponseKind::Command, kCommandRedo, [this](TMessage&) { RedoInList(*this); });
  Respond(ResponseKind::Command, kCommandContextMenu,
          [this](TMessage&) { ShowContextMenu(kContextMenuFromKeyboard); });
  Respond(ResponseKind::Message, WM_CONTEXTMENU, [this](TMessage& message) {
    if (message.wParam == kQuestionListBox) ShowContextMenu(message.lParam);
  });
}

TQuestionListDialog::~TQuestionListDialog() {
  if (CurrentListDialog == this) CurrentListDialog = nullptr;
  if (CurrentListEntries == this) CurrentListEntries = nullptr;
}

void TQuestionListDialog::AddEntry() {
  SetCount(kQuestionListBox, GetCount(kQuestionListBox) + 1);
}

void TQuestionListDialog::RewriteEditedEntry() { EntryRewritten(kQuestionListBox, editedEntry); }

void TQuestionListDialog::DefWndProc(TMessage& message) {
  // The count is taken when the message arrives, not when it was posted. The message still goes on
  // to TDialog afterwards.
  if (message.message == WM_FILLQUESTIONLIST) FillQuestionList(TheQuestionList().QuestionCount());
  TDialog::DefWndProc(message);
}

bool TQuestionListDialog::LoadFailed() const { return loader != nullptr && !loader->Opened(); }

int TQuestionListDialog::FillQuestionList(std::size_t count) {
  // A quarter of the base unit, rounded: 2 for the usual 8 pixels as for the 7 of many
  // present-day fonts, where truncating would crowd the number into the mark.
  const int u = (BaseUnitX() + 2) / 4;
  // With a base unit of 8, u is 10 / 4 = 2 and the stops are 24 and 32; a unit of 7 gives 9 / 4 =
  // 2 and the same stops.
  SetTabStops(kQuestionListBox, {kNumberTabStop * u, kMarkTabStop * u});
  // Entry i is question i, formatted from the store whenever it is shown.
  SetEntrySource(kQuestionListBox, [](int i) {
    const QuestionList& questions = TheQuestionList();
    const auto number = static_cast<std::size_t>(i);
    // Checked at each call, because the store may have changed since the list was filled. A
    // negative i becomes a huge number in the cast and gives empty text too.
    return number < questions.QuestionCount() ? QuestionEntryText(number, questions.QuestionAt(number))
                                              : std::string();
  });
  const std::size_t entries = std::min(count, TheQuestionList().QuestionCount());
  // Capped at the largest int before the cast, so that a huge store cannot give a negative count.
  SetCount(kQuestionListBox, static_cast<int>(std::min<std::size_t>(entries, std::numeric_limits<int>::max())));
  return 1;
}

std::int32_t TQuestionListDialog::QuestionNumberOfEntry(int index) const {
  return QuestionEntryNumber(GetString(kQuestionListBox, index));
}

void TQuestionListDialog::ForEachSelectedEntry(const std::function<void(int)>& handle) {
  const int selected = GetSelCount(kQuestionListBox);
  if (selected <= 0) {
    ShowMessageBox(this, kNothingSelected, kUserErrorTitle, MB_OK | MB_ICONQUESTION);
    return;
  }
  // The count of selected entries is taken once: handling an entry may change its selection.
  int met = 0;
  // Stops at the last selected entry: with 3 selected, the walk ends once the third is handled,
  // however many entries follow. An entry is counted before it is handled, so deselecting it there
  // does no harm.
  for (int i = 0, entries = GetCount(kQuestionListBox); i < entries && met < selected; ++i) {
    if (!GetSel(kQuestionListBox, i)) continue;
    ++met;
    handle(i);
  }
}

void TQuestionListDialog::EditSelectedQuestions() {
  const std::size_t questionCount = TheQuestionList().QuestionCount();
  ForEachSelectedEntry([&](int i) {
    // Set before the dialog runs, since the dialog uses it to find the entry to rewrite.
    editedEntry = i;
    const std::int32_t number = QuestionNumberOfEntry(i);
    // An entry without a number (-1) or with one beyond the store opens no dialog, but is
    // deselected all the same.
    if (number >= 0 && static_cast<std::size_t>(number) < questionCount) {
      RunEditDialog(*this, static_cast<std::uint32_t>(number));
    }
    SetSel(kQuestionListBox, i, false);
  });
}

void TQuestionListDialog::HandleListNotify(TMessage& message) {
  // A double click edits the whole selection, not just the entry under the pointer; other
  // notifications are ignored.
  if (NotifyCode(message) == LBN_DBLCLK) EditSelectedQuestions();
}

void TQuestionListDialog::HandleEdit() { EditSelectedQuestions(); }

void TQuestionListDialog::HandleAdd() { RunEditDialog(*this, NewQuestionIndex); }

void TQuestionListDialog::HandleDelete() {
  QuestionList& questions = TheQuestionList();
  std::vector<EditStep::Mark> marks;
  ForEachSelectedEntry([&](int i) {
    const std::string entry = GetString(kQuestionListBox, i);
    const QuestionEntryParts parts = SplitQuestionEntry(entry);
    if (parts.mark == 'D') {
      ShowMessageBox(this, kAlreadyDeleted, kDeleteErrorTitle, MB_OK | MB_ICONQUESTION);
      return;
    }
    const std::string confirm =
        Utf8FromWindows1252(std::string(parts.numberText).append(" - ").append(parts.questionText));
    if (ShowMessageBox(this, confirm, kConfirmDeleteTitle, MB_YESNO | MB_ICONQUESTION) != IDYES) {
      return;
    }
    const std::int32_t number = QuestionNumberOfEntry(i);
    if (number < 0 || static_cast<std::size_t>(number) >= questions.QuestionCount()) return;
    marks.push_back({static_cast<std::size_t>(number), questions.QuestionAt(number).deleted});
    questions.MarkQuestionDeleted(static_cast<std::size_t>(number));
    RecordStoreChange(MarkedChange({{static_cast<std::size_t>(number), kDeletedMark}}), this);
    EntryRewritten(kQuestionListBox, i);
    UnsavedChanges() = true;
  });
  TheEditHistory().RecordDelete(std::move(marks));
}

void TQuestionListDialog::ShowContextMenu(std::int32_t where) {
  QuestionListMenuState state;
  state.anySelected = GetSelCount(kQuestionListBox) > 0;
  state.anyQuestion = GetCount(kQuestionListBox) > 0;
  state.searched = finder.Searched();
  const std::vector<PopupMenuItem> items = QuestionListMenuItems(state, TheEditHistory());
  if (const unsigned command = TrackPopupMenu(*this, kQuestionListBox, items, where)) {
    TMessage message{WM_COMMAND, command, 0};
    Dispatch(message);
  }
}

void TQuestionListDialog::HandleClose(TMessage& message) { Cancel(message); }

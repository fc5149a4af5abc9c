#include "printing/TPrintDialog.h"

#include <cstdint>
#include <string>

#include "dialogs/PrivateMessages.h"
#include "printing/PrintDialogIds.h"
#include "printing/PrintRange.h"
#include "printing/PrintRequest.h"
#include "printing/PrintSetup.h"
#include "reference/DecimalValue.h"
#include "windowing/MessageBox.h"

namespace {

// A range box is read from this many characters only.
constexpr std::size_t kRangeBoxCharacters = 5;

constexpr const char* kRequestErrorTitle = "Print Request Error";

}  // namespace

TPrintDialog::TPrintDialog(TWindow* parent, std::string_view templateName)
    : TDialog(parent, templateName) {
  // Posted rather than sent, so that it is handled later, once the dialog's window exists. With
  // neither an active window nor a parent, nothing is posted.
  if (TWindow* focusWindow = FocusWindowOr(parent)) focusWindow->PostMessage(WM_INITPRINTDIALOG);

  Respond(ResponseKind::Control, kPrintOkButton, &TPrintDialog::HandleOk);
  Respond(ResponseKind::Control, kPrintSetupButton, &TPrintDialog::HandleSetup);
}

TPrintDialog::~TPrintDialog() {
  // Clears the entry only if it is this dialog's own, so another dialog registered meanwhile stays
  // reachable.
  if (CurrentPrintDialog == this) CurrentPrintDialog = nullptr;
}

void TPrintDialog::InitPrintDialog() {
  ThePrintRequest().printerContext.reset();
  SendDlgItemMessage(kPrintAllRadio, BM_SETCHECK, 1);
  // TestFormat and unknown values both keep this default, so some style radio gets checked.
  int styleRadio = kStyleTestRadio;
  switch (ThePrintRequest().printStyle) {
    case PrintStyle::QuestionAnswerKey:
      styleRadio = kStyleKeyRadio;
      break;
    case PrintStyle::QuestionOnly:
      styleRadio = kStyleQuestionOnlyRadio;
      break;
    default:
      break;
  }
  SendDlgItemMessage(styleRadio, BM_SETCHECK, 1);
}

void TPrintDialog::DefWndProc(TMessage& message) {
  if (message.message == WM_INITPRINTDIALOG) InitPrintDialog();
  // Working in a range box chooses the range.
  const int focus = FocusedControl();
  // Tested on each message that arrives here, not just on a change of focus, so "All" is unchecked
  // again while the user stays in a box.
  if (focus == kFirstPositionBox || focus == kLastPositionBox) {
    SendDlgItemMessage(kPrintRangeRadio, BM_SETCHECK, 1);
    SendDlgItemMessage(kPrintAllRadio, BM_SETCHECK, 0);
  }
  TDialog::DefWndProc(message);
}

std::int32_t TPrintDialog::ReadRangeBox(int id) const {
  // Five characters give at most 99999, which wraps to 16 bits on purpose.
  const std::string text = GetDlgItemText(id, kRangeBoxCharacters);
  // 40000 becomes -25536 and 65541 becomes 5; the signed result is then widened back to 32 bits.
  return static_cast<std::int16_t>(DecimalValue(text, LeadingSkip::WhiteSpace));
}

void TPrintDialog::HandleOk(TMessage& message) {
  if (NotifyCode(message) != BN_CLICKED) return;
  PrintRequest& request = ThePrintRequest();
  request.printAll = SendDlgItemMessage(kPrintAllRadio, BM_GETCHECK) != 0;
  // Cleared first, so a request for "All" carries no range left from an earlier command.
  request.firstIndex = 0;
  request.lastIndex = 0;
  request.rangeEnd = RangeEnd::AtLastIndex;
  // The boxes are read only when "All" is off. A refused range leaves the dialog open and the
  // stored style unchanged, and the next OK reads everything afresh.
  if (!request.printAll && !ChoosePrintRange(request, ReadRangeBox(kFirstPositionBox),
                                           ReadRangeBox(kLastPositionBox))) {
    ShowMessageBox(this, kEndBeforeStartText, kRequestErrorTitle, MB_OK | MB_ICONQUESTION);
    return;
  }
  if (SendDlgItemMessage(kStyleKeyRadio, BM_GETCHECK) != 0) {
    request.printStyle = PrintStyle::QuestionAnswerKey;
  } else if (SendDlgItemMessage(kStyleQuestionOnlyRadio, BM_GETCHECK) != 0) {
    request.printStyle = PrintStyle::QuestionOnly;
  } else {
    request.printStyle = PrintStyle::TestFormat;
  }
  CloseDialog(IDOK);
}

void TPrintDialog::HandleSetup(TMessage& message) {
  if (NotifyCode(message) != BN_CLICKED) return;
  // A cancelled setup keeps whatever printer was chosen before.
  if (PrinterContextPtr chosen = RunPrintSetup(this)) {
    ThePrintRequest().printerContext = std::move(chosen);
  }
}

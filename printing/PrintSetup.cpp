#include "printing/PrintSetup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPushButton>

#include "printing/PrinterContext.h"
#include "windowing/WindowImpl.h"

namespace {

PrintSetupResponder& Responder() {
  static PrintSetupResponder responder;
  return responder;
}

constexpr const char* kSetupTitle = "Print Setup";
constexpr const char* kConfirmText = "OK";

// Qt's print dialog made a print-setup dialog: it chooses the printer, its paper and
// orientation (under Properties) or a PDF file, and prints nothing, so it confirms with OK
// and has no options for pages and copies.
void MakeSetupDialog(QPrintDialog& dialog) {
  dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
  dialog.setWindowTitle(kSetupTitle);
  auto* buttons = dialog.findChild<QDialogButtonBox*>();
  if (buttons == nullptr) return;
  if (QPushButton* confirm = buttons->button(QDialogButtonBox::Ok)) {
    confirm->setText(kConfirmText);
    confirm->setIcon(QIcon());
  }
  // The button that unfolds the page range and copies.
  for (QAbstractButton* button : buttons->buttons()) {
    if (buttons->buttonRole(button) == QDialogButtonBox::ResetRole) button->hide();
  }
}

bool RunQtPrintDialog(TWindow* owner, PrinterContext& context) {
  if (qApp == nullptr) return false;
  QPrintDialog dialog(&context.printer, WindowImpl::ParentFor(owner));
  MakeSetupDialog(dialog);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace

PrinterContextPtr RunPrintSetup(TWindow* owner) {
  PrinterContextPtr context(new PrinterContext());
  const bool confirmed = Responder() ? Responder()(*context) : RunQtPrintDialog(owner, *context);
  if (!confirmed) return nullptr;
  return context;
}

void SetPrintSetupResponder(PrintSetupResponder responder) { Responder() = std::move(responder); }

#include "printing/PrintSetup.h"

#include <QApplication>
#include <QPrintDialog>

#include "printing/PrinterContext.h"
#include "windowing/WindowImpl.h"

namespace {

PrintSetupResponder& Responder() {
  static PrintSetupResponder responder;
  return responder;
}

bool RunQtPrintDialog(TWindow* owner, PrinterContext& context) {
  if (qApp == nullptr) return false;
  QPrintDialog dialog(&context.printer, WindowImpl::ParentFor(owner));
  // Only the printer and its paper are chosen here; the questions to print are not.
  dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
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

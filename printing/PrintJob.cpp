/*
 * Makes printer contexts and turns one into a running print job. Ownership of a context moves from
 * its maker into StartPrintJob and on into the device, so the printer lives as long as the job. A
 * starter kept for the whole process, when set, replaces the entire start step, including the
 * search for a default printer.
 */
#include "printing/PrintJob.h"

#include <QFile>
#include <QPrinterInfo>
#include <QString>

#include "printing/PrinterContext.h"
#include "printing/PrinterPrintDevice.h"

namespace {

PrintJobStarter& Starter() {
  static PrintJobStarter starter;
  return starter;
}

}  // namespace

// Defined where PrinterContext is a complete type; the header only declares it, so the smart
// pointer needs this deleter.
void PrinterContextDeleter::operator()(PrinterContext* context) const { delete context; }

std::string ReadDefaultPrinter() {
  return QPrinterInfo::defaultPrinter().printerName().toStdString();
}

PrinterContextPtr MakeNamedPrinterContext(std::string_view name) {
  const QPrinterInfo info = QPrinterInfo::printerInfo(
      QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
  if (info.isNull()) return nullptr;
  PrinterContextPtr context(new PrinterContext(info));
  if (!context->printer.isValid()) return nullptr;
  return context;
}

PrinterContextPtr MakePdfFileContext(std::string_view path) {
  PrinterContextPtr context(new PrinterContext());
  context->printer.setOutputFormat(QPrinter::PdfFormat);
  context->printer.setOutputFileName(
      QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size()))));
  return context;
}

std::unique_ptr<PrintDevice> StartPrintJob(PrinterContextPtr context) {
  if (Starter()) return Starter()(std::move(context));
  if (!context) {
    const std::string name = ReadDefaultPrinter();
    if (name.empty()) return nullptr;
    context = MakeNamedPrinterContext(name);
    if (!context) return nullptr;
  }
  // The name has to be set before Begin, which opens the document.
  context->printer.setDocName(QString::fromUtf8(kPrintJobName.data(),
                                                static_cast<qsizetype>(kPrintJobName.size())));
  return PrinterPrintDevice::Begin(std::move(context));
}

void EndPrintJob(std::unique_ptr<PrintDevice> job) {
  // The job is owned by value here, so its device is destroyed on return; a null job is accepted.
  if (job) job->End();
}

void SetPrintJobStarter(PrintJobStarter starter) { Starter() = std::move(starter); }

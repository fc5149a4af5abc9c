#include "cli/HeadlessPrintJob.h"

#include <cstdlib>
#include <memory>
#include <string_view>

#include <QGuiApplication>
#include <QString>
#include <QtGlobal>

#include "cli/Complaint.h"
#include "cli/MemoryFile.h"
#include "files/ReplacementFile.h"
#include "printing/PrintJob.h"

namespace {

// Qt's own warnings (a missing runtime folder and the like) are no concern of the user here.
void DropQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) Complain(message.toStdString());
}

// The job's message, on one line.
std::string OneLine(std::string_view text) {
  std::string line(text);
  for (char& c : line) {
    if (c == '\n') c = ' ';
  }
  return line;
}

// Starts the job on the context, or says why it cannot start.
ExitStatus PrintOn(PrinterContextPtr context, const std::function<void(PrintDevice& job)>& print) {
  std::unique_ptr<PrintDevice> job = StartPrintJob(std::move(context));
  if (!job) {
    Complain(OneLine(kPrintJobFailedText));
    return ExitStatus::BadUsage;
  }
  print(*job);
  EndPrintJob(std::move(job));
  return ExitStatus::Success;
}

// Qt's PDF writer drops its write errors, so it writes into memory and the replacement file
// takes the finished document, every write checked: the file at pdf ends up the whole
// document or stays as it was.
ExitStatus PrintIntoPdf(const std::string& pdf,
                        const std::function<void(PrintDevice& job)>& print) {
  ReplacementFile file(pdf);
  if (!file.IsOpen()) {
    ComplainAboutReplacement(pdf, file);
    return ExitStatus::BadUsage;
  }
  const MemoryFile document;
  if (!document.IsOpen()) {
    ComplainAboutFile(pdf, document.Error());
    return ExitStatus::BadUsage;
  }
  const ExitStatus printed = PrintOn(MakePdfFileContext(document.Path()), print);
  if (printed != ExitStatus::Success) return printed;
  if (!(file.TakeContentsOf(document.Path()) && file.Replace())) {
    ComplainAboutReplacement(pdf, file);
    return ExitStatus::BadUsage;
  }
  return ExitStatus::Success;
}

}  // namespace

ExitStatus RunHeadlessPrintJob(const std::string& pdf, const std::string& printer,
                               const std::function<void(PrintDevice& job)>& print) {
  // Fonts and printers need a GUI application, which needs no display on this platform.
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  qInstallMessageHandler(DropQtMessages);
  int argc = 1;
  char name[] = "qvr";
  char* argv[] = {name, nullptr};
  QGuiApplication application(argc, argv);

  if (!pdf.empty()) return PrintIntoPdf(pdf, print);
  PrinterContextPtr context = MakeNamedPrinterContext(printer);
  if (!context) {
    Complain("no printer named " + printer);
    return ExitStatus::BadUsage;
  }
  return PrintOn(std::move(context), print);
}

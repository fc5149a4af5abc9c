#include "cli/HeadlessPrintJob.h"

#include <cstdlib>
#include <memory>
#include <string_view>

#include <QGuiApplication>
#include <QString>
#include <QtGlobal>

#include "cli/Complaint.h"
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

  PrinterContextPtr context =
      pdf.empty() ? MakeNamedPrinterContext(printer) : MakePdfFileContext(pdf);
  if (!context) {
    Complain("no printer named " + printer);
    return ExitStatus::BadUsage;
  }
  std::unique_ptr<PrintDevice> job = StartPrintJob(std::move(context));
  if (!job) {
    Complain(OneLine(kPrintJobFailedText));
    return ExitStatus::BadUsage;
  }
  print(*job);
  EndPrintJob(std::move(job));
  return ExitStatus::Success;
}

/*
 * Prints a range of a file's questions through Qt. The range is checked for order first, then the
 * questions are read, since the range can be resolved only against their count. Qt is started only
 * when there is something to print. Bad options, an unreadable file or a printer that fails end in
 * BadUsage, a range that selects nothing in FaultsFound.
 */
#include "cli/PrintFileCommand.h"

#include <cstdlib>
#include <memory>
#include <string>

#include <QGuiApplication>
#include <QString>
#include <QtGlobal>

#include "cli/Complaint.h"
#include "cli/QuestionFileInput.h"
#include "printing/PrintJob.h"
#include "printing/PrintRange.h"
#include "printing/PrintRequest.h"
#include "questions/QuestionList.h"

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

ExitStatus RunPrint(const PrintOptions& options) {
  PrintRequest request;
  // The cast relies on AddPrintOptions letting only 1, 2 and 3 through.
  request.printStyle = static_cast<PrintStyle>(options.style);
  // Without either bound the request keeps its default range. A bound not given is passed as 0, so
  // --from 5 alone gives 5 and 0, where an end of 0 stands for the end of the list.
  if ((options.from || options.to) &&
      !ChoosePrintRange(request, options.from.value_or(0), options.to.value_or(0))) {
    Complain(kEndBeforeStartText);
    return ExitStatus::BadUsage;
  }

  QuestionList questions;
  if (!VisitQuestionFile(options.file, [&questions](const QuestionFields& question, std::size_t) {
        questions.AppendQuestion(question);
      })) {
    return ExitStatus::BadUsage;
  }
  PositionRange range;
  switch (ResolvePrintRange(request, questions.QuestionCount(), range)) {
    case PrintRangeFault::NothingToPrint:
      Complain(kNothingToPrintText);
      return ExitStatus::FaultsFound;
    case PrintRangeFault::StartBeyondList:
      Complain(kStartBeyondListText);
      return ExitStatus::FaultsFound;
    case PrintRangeFault::None:
      break;
  }

  // Fonts and printers need a GUI application, which needs no display on this platform.
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // Installed before the application is made, so that messages from its start are filtered too.
  qInstallMessageHandler(DropQtMessages);
  // QGuiApplication keeps references to argc and argv, so these must outlive it; declared before
  // it, they are destroyed after it.
  int argc = 1;
  char name[] = "qvr";
  char* argv[] = {name, nullptr};
  QGuiApplication application(argc, argv);

  PrinterContextPtr context =
      options.pdf.empty() ? MakeNamedPrinterContext(options.printer) : MakePdfFileContext(options.pdf);
  if (!context) {
    Complain("no printer named " + options.printer);
    return ExitStatus::BadUsage;
  }
  std::unique_ptr<PrintDevice> job = StartPrintJob(std::move(context));
  if (!job) {
    Complain(OneLine(kPrintJobFailedText));
    return ExitStatus::BadUsage;
  }
  PrintQuestionRange(*job, questions, range, request.printStyle, nullptr);
  // The job is ended while the application still exists.
  EndPrintJob(std::move(job));
  return ExitStatus::Success;
}

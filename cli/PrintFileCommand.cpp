#include "cli/PrintFileCommand.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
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

struct PrintOptions {
  std::string file;
  int style = 0;
  std::optional<std::int32_t> from;
  std::optional<std::int32_t> to;
  std::string pdf;
  std::string printer;
};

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

ExitStatus RunPrint(const PrintOptions& options) {
  PrintRequest request;
  request.printStyle = static_cast<PrintStyle>(options.style);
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
  qInstallMessageHandler(DropQtMessages);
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
  EndPrintJob(std::move(job));
  return ExitStatus::Success;
}

}  // namespace

void AddPrintCommand(CLI::App& app, ExitStatus& status) {
  auto options = std::make_shared<PrintOptions>();
  CLI::App* command = app.add_subcommand(
      "print", "Print questions as the editor's Print command does: positions counted from 0, "
               "deleted questions skipped, the printed ones numbered from 1.");
  command->add_option("FILE", options->file, "question file (.qus or .qbk)")->required();
  command->add_option("--style", options->style,
                      "1 question and answers with the key, 2 question only, 3 test format")
      ->required()
      ->check(CLI::IsMember({1, 2, 3}));
  command->add_option("--from", options->from, "first position to print (default 0)");
  command->add_option("--to", options->to,
                      "last position to print; 0 or none for the end of the list");
  CLI::Option* pdf = command->add_option("--pdf", options->pdf, "PDF file to print into");
  CLI::Option* printer = command->add_option("--printer", options->printer, "printer to print on");
  pdf->excludes(printer);
  command->callback([options, pdf, printer, &status] {
    if (pdf->count() + printer->count() == 0) {
      throw CLI::RequiredError("--pdf or --printer");
    }
    status = RunPrint(*options);
  });
}

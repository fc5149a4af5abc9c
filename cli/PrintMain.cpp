// qvr-print: qvr's print command and its quiz command with --pdf, which qvr hands its command
// line to, so that only printing loads Qt.
#include "cli/CommandLine.h"
#include "cli/PrintFileCommand.h"
#include "cli/PrintOptions.h"
#include "cli/QuizCommand.h"
#include "cli/QuizPrintCommand.h"

int main(int argc, char** argv) {
  return RunCommandLine(argc, argv, [](CLI::App& app, ExitStatus& status) {
    AddPrintOptions(app, [&status](const PrintOptions& options) { status = RunPrint(options); });
    AddQuizCommand(app, status, RunQuizPrint);
  });
}

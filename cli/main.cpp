// qvr: the question editor's rules from the command line.
#include "cli/CheckCommand.h"
#include "cli/CommandLine.h"
#include "cli/ExportCommand.h"
#include "cli/FindCommand.h"
#include "cli/ImportCommand.h"
#include "cli/PrintProgram.h"
#include "cli/QuizCommand.h"
#include "cli/StatsCommand.h"
#include "cli/VerseCommand.h"

int main(int argc, char** argv) {
  return RunCommandLine(argc, argv, [argv](CLI::App& app, ExitStatus& status) {
    AddCheckCommand(app, status);
    AddExportCommand(app, status);
    AddFindCommand(app, status);
    AddImportCommand(app, status);
    AddPrintCommand(app, argv);
    AddQuizCommand(app, status, [argv](const QuizArguments&, const QuizOptions&) -> ExitStatus {
      ExecPrintProgram(argv);
    });
    AddStatsCommand(app, status);
    AddVerseCommand(app, status);
  });
}

// qvr: the question editor's rules from the command line.
#include <iostream>

#include <CLI/CLI.hpp>

#include "cli/CheckCommand.h"
#include "cli/Complaint.h"
#include "cli/ExitStatus.h"
#include "cli/ExportCommand.h"
#include "cli/ImportCommand.h"
#include "cli/PrintFileCommand.h"
#include "cli/StatsCommand.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  CLI::App app("Check, export, import, print and count QVR question files.", "qvr");
  app.require_subcommand(1);
  ExitStatus status = ExitStatus::Success;
  AddCheckCommand(app, status);
  AddExportCommand(app, status);
  AddImportCommand(app, status);
  AddPrintCommand(app, status);
  AddStatsCommand(app, status);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    if (error.get_exit_code() == 0) return app.exit(error);  // help
    Complain(std::string(error.what()) + " (qvr --help tells more)");
    return static_cast<int>(ExitStatus::BadUsage);
  }
  return static_cast<int>(status);
}

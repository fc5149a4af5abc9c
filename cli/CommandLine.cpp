#include "cli/CommandLine.h"

#include <iostream>
#include <string>

#include "cli/Complaint.h"

int RunCommandLine(int argc, char** argv, const CommandAdder& add) {
  std::ios::sync_with_stdio(false);
  CLI::App app(
      "Check, export, import, print and count QVR question files, and draw quiz sets from them.",
      "qvr");
  app.require_subcommand(1);
  ExitStatus status = ExitStatus::Success;
  add(app, status);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    if (error.get_exit_code() == 0) return app.exit(error);  // help
    Complain(std::string(error.what()) + " (qvr --help tells more)");
    return static_cast<int>(ExitStatus::BadUsage);
  }
  return static_cast<int>(status);
}

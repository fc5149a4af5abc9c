#include "cli/CommandLine.h"

#include <algorithm>
#include <iostream>
#include <string>
#include <utility>

#include "cli/Complaint.h"

namespace {

bool IsCommand(const CLI::App& app, const std::string& word) {
  const auto named = [&word](const CLI::App* command) { return command->check_name(word); };
  return !app.get_subcommands(named).empty();
}

// What was wrong with the command line, in our words where the parser's are its own.
std::string BadUsageText(const CLI::App& app, const CLI::ParseError& error, int argc,
                         char** argv) {
  if (argc > 1 && !IsCommand(app, argv[1])) {
    return std::string(argv[1][0] == '-' ? "unknown option \"" : "unknown command \"") +
           argv[1] + "\"";
  }
  if (dynamic_cast<const CLI::ExtrasError*>(&error) != nullptr) {
    const std::vector<std::string> extras = app.remaining(true);
    if (!extras.empty()) {
      const std::string& extra = extras.front();
      const bool option = extra.size() > 1 && extra[0] == '-';
      return (option ? "unknown option \"" : "unexpected argument \"") + extra + "\"";
    }
  }
  if (argc <= 1) return "a command is needed";
  return error.what();
}

}  // namespace

CLI::Validator NamesAFile() {
  return CLI::Validator(
      [](const std::string& value) {
        return value.empty() ? std::string("an empty name names no file") : std::string();
      },
      "FILE");
}

CLI::Validator OneOf(std::vector<std::string> names) {
  std::string list;
  for (const std::string& name : names) list += (list.empty() ? "" : "|") + name;
  return CLI::Validator(
      [names = std::move(names), list](const std::string& value) {
        if (std::find(names.begin(), names.end(), value) != names.end()) return std::string();
        return "\"" + value + "\" is not one of " + list;
      },
      list);
}

int RunCommandLine(int argc, char** argv, const CommandAdder& add) {
  std::ios::sync_with_stdio(false);
  CLI::App app(
      "Check, export, import, print and count QVR question files, draw quiz sets from them, and "
      "print verse text.",
      "qvr");
  app.require_subcommand(1);
  app.set_version_flag("--version", "qvr " QVR_VERSION, "print qvr's version and end");
  ExitStatus status = ExitStatus::Success;
  add(app, status);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    if (error.get_exit_code() == 0) return app.exit(error);  // help and version
    Complain(BadUsageText(app, error, argc, argv) + " (qvr --help tells more)");
    return static_cast<int>(ExitStatus::BadUsage);
  }
  return static_cast<int>(status);
}

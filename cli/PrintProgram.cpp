#include "cli/PrintProgram.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

#include "cli/Complaint.h"
#include "cli/ExitStatus.h"
#include "cli/PrintOptions.h"

namespace {

constexpr char kPrintProgram[] = "qvr-print";

}  // namespace

void ExecPrintProgram(char** argv) {
  std::error_code ignored;
  const std::filesystem::path folder =
      std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
  int error = ENOENT;
  for (const std::filesystem::path& program :
       {folder / kPrintProgram, folder / QVR_INSTALLED_PRINT_PROGRAM}) {
    execv(program.c_str(), argv);
    if (errno != ENOENT) error = errno;
  }
  ComplainAboutFile(kPrintProgram, error);
  std::exit(static_cast<int>(ExitStatus::BadUsage));
}

void AddPrintCommand(CLI::App& app, char** argv) {
  AddPrintOptions(app, [argv](const PrintOptions&) { ExecPrintProgram(argv); });
}

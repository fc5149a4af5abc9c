/*
 * Runs qvr through the shell, taking standard output from a pipe and standard error from a file
 * that is deleted again.
 */
#include "tests/cli/QvrRun.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <sys/wait.h>

QvrRun RunQvr(const std::string& arguments) {
  const std::string errors = (std::filesystem::current_path() / ".qvr-stderr").string();
  QvrRun run;
  FILE* pipe = popen((std::string(QVR_PROGRAM) + " " + arguments + " 2>" + errors).c_str(), "r");
  if (pipe == nullptr) return run;
  char buffer[4096];
  std::size_t got;
  while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, got);
  const int status = pclose(pipe);
  // A run ended by a signal has no exit code and gives -1, as does a failed popen.
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream in(errors, std::ios::binary);
  run.err.assign(std::istreambuf_iterator<char>(in), {});
  std::filesystem::remove(errors);
  return run;
}

#include "tests/support/CutFile.h"

#include <sys/wait.h>
#include <unistd.h>

void CutFile(const std::string& path, off_t length) {
  const pid_t child = fork();
  // The child only cuts and ends, which is safe in a copy of a process with threads.
  if (child == 0) _exit(truncate(path.c_str(), length) == 0 ? 0 : 1);
  int status = 0;
  if (child > 0) waitpid(child, &status, 0);
}

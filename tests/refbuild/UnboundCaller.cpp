// A program of someone else's that calls BUILDFILE and links nothing of ours but REFBUILD:
// the call loads the windowing layer from beside REFBUILD and binds its boxes. Runs in a
// folder of its own, as BUILDFILE writes into the current one.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <dlfcn.h>
#include <unistd.h>

#include "files/UserMessage.h"
#include "refbuild/REFBUILD.h"

int main() {
  std::string folder = (std::filesystem::temp_directory_path() / "qvr-unbound-XXXXXX").string();
  if (mkdtemp(folder.data()) == nullptr || chdir(folder.c_str()) != 0) return 2;
  const bool loadedBefore = dlopen(QVR_WINDOWING_LIBRARY, RTLD_NOW | RTLD_NOLOAD) != nullptr;
  const bool written = BUILDFILE() == kBuildFileWritten;
  const bool loadedAfter = dlopen(QVR_WINDOWING_LIBRARY, RTLD_NOW | RTLD_NOLOAD) != nullptr;
  std::filesystem::remove_all(folder);
  if (loadedBefore || !written || !loadedAfter || !UserMessagesBound()) {
    std::fprintf(stderr, "before %d, written %d, after %d, bound %d\n", loadedBefore, written,
                 loadedAfter, UserMessagesBound());
    return 1;
  }
  return 0;
}

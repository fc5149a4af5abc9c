#include "tests/support/TestHome.h"

#include <cstdlib>
#include <string>

TestHome::TestHome() {
  std::string name = (std::filesystem::temp_directory_path() / "qvr-test-home-XXXXXX").string();
  if (mkdtemp(name.data()) == nullptr) std::abort();
  path = name;
  setenv("HOME", path.c_str(), 1);
  // mkdtemp gives the folder the owner-only mode that the runtime folder needs.
  setenv("XDG_RUNTIME_DIR", path.c_str(), 1);
  for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME"}) {
    setenv(variable, (path / variable).c_str(), 1);
  }
}

TestHome::~TestHome() {
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

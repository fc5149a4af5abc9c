#pragma once

#include <filesystem>

// While it lives, HOME, XDG_RUNTIME_DIR and the XDG data, config, state and cache folders
// name a fresh temporary folder, removed after: the code under test, and every program a test
// starts, keeps its state there and never in the user's home.
class TestHome {
 public:
  TestHome();
  ~TestHome();
  TestHome(const TestHome&) = delete;
  TestHome& operator=(const TestHome&) = delete;

 private:
  std::filesystem::path path;
};

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <QApplication>

namespace {

// The program under test keeps its state in a home of its own, never in the user's.
class TestHome {
 public:
  TestHome() {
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
  ~TestHome() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  TestHome(const TestHome&) = delete;
  TestHome& operator=(const TestHome&) = delete;

 private:
  std::filesystem::path path;
};

}  // namespace

// Widget tests run inside one QApplication on the offscreen platform.
int main(int argc, char** argv) {
  const TestHome home;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setStyle("Fusion");
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

/*
 * Makes a uniquely named directory the process's current one for the object's lifetime, then
 * restores the earlier one and deletes the tree. The current directory belongs to the whole
 * process, so objects that overlap must be destroyed in reverse order.
 */
#include "tests/support/TempDir.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

TempDir::TempDir() : previous(std::filesystem::current_path()) {
  std::string pattern = (std::filesystem::temp_directory_path() / "qvr-test-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path = pattern;
  std::filesystem::current_path(path);
}

TempDir::~TempDir() {
  std::error_code ignored;
  std::filesystem::current_path(previous, ignored);
  // Give back write access taken away by a test before removing the tree.
  for (auto it = std::filesystem::recursive_directory_iterator(path, ignored);
       it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
    // The entry is changed before increment descends into it, so a directory locked by the test
    // can be opened.
    std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
  }
  std::filesystem::permissions(path, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(path, ignored);
}

void TempDir::Write(std::string_view name, std::string_view bytes) const {
  std::ofstream out(path / name, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string TempDir::Read(std::string_view name) const {
  std::ifstream in(path / name, std::ios::binary);
  std::ostringstream bytes;
  // A file that cannot be opened reads as an empty string.
  if (in) bytes << in.rdbuf();
  return std::move(bytes).str();
}

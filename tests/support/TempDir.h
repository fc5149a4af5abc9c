#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// A fresh directory for one test, made current while the object lives and removed after.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& Path() const { return path; }
  std::string File(std::string_view name) const { return (path / name).string(); }
  void Write(std::string_view name, std::string_view bytes) const;
  std::string Read(std::string_view name) const;

 private:
  std::filesystem::path path;
  std::filesystem::path previous;
};

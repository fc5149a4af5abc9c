#include "bench/BenchQuestionFile.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <utility>
#include <vector>

namespace {

// A scratch directory for the files of one run, removed at exit.
class ScratchDir {
 public:
  ScratchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "qvr-bench-XXXXXX").string();
    // mkdtemp replaces the X's in place, so the pattern becomes the real path only after this
    // call.
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    path = pattern;
  }
  ~ScratchDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  std::filesystem::path path;
};

// One line of the bank.
std::string BenchQuestionLine(int n) {
  // The length runs from 0 to 59: n = 9 gives 63 % 60 = 3.
  const std::string padding(static_cast<std::size_t>(n * 7 % 60), 'x');
  return "\"C" + std::to_string(n % 68 + 1) + "\",\"" + std::to_string(n % 4 + 1) + "\",\"" +
         std::string(1, static_cast<char>('A' + n % 4)) + "\",\"Gen " + std::to_string(n % 50 + 1) +
         ":" + std::to_string(n % 31 + 1) + "\",\"Question number " + std::to_string(n) +
         " about the text " + padding + "?\",\"First answer\",\"Second answer " +
         padding.substr(0, 10) + "\",\"Third\",\"Fourth answer\"\r\n";
}

}  // namespace

const std::filesystem::path& BenchScratchDir() {
  static const ScratchDir dir;
  return dir.path;
}

const std::string& BenchQuestionFile(int count) {
  static std::map<int, std::string> files;
  // Map nodes stay put as other counts are added, so references returned earlier remain valid.
  auto [file, made] = files.try_emplace(count);
  if (made) {
    file->second = (BenchScratchDir() / ("bank-" + std::to_string(count) + ".qus")).string();
    std::FILE* out = std::fopen(file->second.c_str(), "wb");
    if (out == nullptr) std::abort();
    for (int n = 0; n < count; ++n) std::fputs(BenchQuestionLine(n).c_str(), out);
    if (std::fclose(out) != 0) std::abort();
  }
  return file->second;
}

const std::string& RepeatedSampleFile(const std::string& samplePath, std::size_t count) {
  static std::map<std::pair<std::string, std::size_t>, std::string> files;
  auto [file, made] = files.try_emplace({samplePath, count});
  if (made) {
    std::ifstream sample(samplePath, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(sample, line);) lines.push_back(line + "\n");
    if (lines.empty()) std::abort();
    file->second = (BenchScratchDir() / ("sample-" + std::to_string(count) + ".qus")).string();
    std::ofstream bank(file->second, std::ios::binary);
    for (std::size_t n = 0; n < count; ++n) bank << lines[n % lines.size()];
    if (!bank.flush()) std::abort();
  }
  return file->second;
}

// Save of 100,000 questions with its backup, beside a plain loop that writes the same bytes
// in 256 KiB blocks, syncs the file, renames it and syncs the folder; the check for another
// program's version made before a save, beside the save; and the restore of a
// compressed backup of them, beside a plain durable copy of the expanded bytes.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <fcntl.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include "bench/BenchQuestionFile.h"
#include "bench/RatioReporter.h"
#include "questions/CopyExpandFile.h"
#include "questions/QuestionBackup.h"
#include "questions/QuestionStore.h"
#include "questions/TQuestionFileLoader.h"

namespace {

constexpr int kQuestionCount = 100000;
constexpr std::size_t kBlock = 256 * 1024;

// The run's scratch directory made current, with the bank loaded and saved once in it and a
// compressed copy of what was saved.
class BenchDir {
 public:
  BenchDir() {
    std::filesystem::current_path(BenchScratchDir());
    CurrentFilePath() = BenchQuestionFile(kQuestionCount);
    { TQuestionFileLoader loader(nullptr); }
    CurrentFilePath() = "bank.qus";
    std::ofstream("bank.qus") << "";
    if (SaveWithBackup(nullptr) != 1) std::abort();
    std::stringstream bytes;
    bytes << std::ifstream("bank.qus", std::ios::binary).rdbuf();
    saved = bytes.str();
    if (std::system("mscompress bank.qus && mv bank.qus_ bank.sz") != 0) std::abort();
  }

  const std::string& Saved() const { return saved; }

 private:
  std::string saved;
};

const BenchDir& Dir() {
  static const BenchDir dir;
  return dir;
}

// Writes bytes durably as path: a new file, synced, renamed over path, the folder synced.
void WriteDurably(const char* bytes, std::size_t size, const char* path) {
  const int fd = open("floor.tmp", O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  for (std::size_t at = 0; at < size; at += kBlock) {
    if (write(fd, bytes + at, std::min(kBlock, size - at)) < 0) std::abort();
  }
  if (fsync(fd) != 0 || close(fd) != 0 || std::rename("floor.tmp", path) != 0) std::abort();
  const int folder = open(".", O_RDONLY | O_DIRECTORY);
  fsync(folder);
  close(folder);
}

void SaveWithBackupOf100k(benchmark::State& state) {
  Dir();
  for (auto _ : state) {
    if (SaveWithBackup(nullptr) != 1) state.SkipWithError("save failed");
  }
}
BENCHMARK(SaveWithBackupOf100k)->Unit(benchmark::kMillisecond)->UseRealTime();

// The look at the file on disk that a save makes before it writes, after a save.
void ChangedOnDiskCheck(benchmark::State& state) {
  Dir();
  if (SaveWithBackup(nullptr) != 1) state.SkipWithError("save failed");
  for (auto _ : state) {
    benchmark::DoNotOptimize(ChangedOnDisk(CurrentFilePath(), OpenedVersion()));
  }
  state.counters["hashed"] = OpenedVersion().hashed;
}
BENCHMARK(ChangedOnDiskCheck)->Unit(benchmark::kMillisecond)->UseRealTime();

void WriteSyncRenameFloor(benchmark::State& state) {
  const std::string& bytes = Dir().Saved();
  for (auto _ : state) WriteDurably(bytes.data(), bytes.size(), "floor.qus");
}
BENCHMARK(WriteSyncRenameFloor)->Unit(benchmark::kMillisecond)->UseRealTime();

void RestoreCompressedBackup(benchmark::State& state) {
  Dir();
  for (auto _ : state) {
    if (CopyExpandFile("bank.sz", "DEREZ.QUS") <= 0) state.SkipWithError("restore failed");
  }
}
BENCHMARK(RestoreCompressedBackup)->Unit(benchmark::kMillisecond)->UseRealTime();

void CopyExpandedFloor(benchmark::State& state) {
  Dir();
  std::string buffer(kBlock, '\0');
  for (auto _ : state) {
    const int fd = open("bank.qus", O_RDONLY | O_CLOEXEC);
    std::string bytes;
    ssize_t got;
    while ((got = read(fd, buffer.data(), buffer.size())) > 0) bytes.append(buffer.data(), got);
    close(fd);
    WriteDurably(bytes.data(), bytes.size(), "copy.qus");
  }
}
BENCHMARK(CopyExpandedFloor)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  return RunWithRatios(argc, argv,
                       {{"SaveWithBackupOf100k", "WriteSyncRenameFloor"},
                        {"ChangedOnDiskCheck", "SaveWithBackupOf100k"},
                        {"RestoreCompressedBackup", "CopyExpandedFloor"}});
}

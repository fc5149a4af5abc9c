// The append of one stored change to a recovery record, made durable, beside the append and
// fdatasync of one 4 KiB block in the same folder; and the replay of a record of 100,000
// changes onto a bank of 100,000 questions.
#include <cstdlib>
#include <filesystem>
#include <string>

#include <fcntl.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include "bench/BenchQuestionFile.h"
#include "bench/RatioReporter.h"
#include "questions/QuestionList.h"
#include "questions/QuestionStore.h"
#include "questions/RecoveryRecord.h"
#include "questions/TQuestionFileLoader.h"

namespace {

constexpr int kQuestionCount = 100000;
constexpr std::size_t kBlock = 4096;

const RecoveryOrigin kOrigin{"/quiz/bank.qus", 0, {}, 0};

std::string ScratchFile(const char* name) { return (BenchScratchDir() / name).string(); }

void AppendStoredChange(benchmark::State& state) {
  RecoveryRecordWriter writer;
  if (writer.Start(ScratchFile("append.rec"), kOrigin) != 0) std::abort();
  QuestionFields fields;
  SetField(fields.question, "Who built the ark of gopher wood?");
  std::size_t position = 0;
  for (auto _ : state) {
    if (writer.Append(StoredChange(position++, fields)) != 0) state.SkipWithError("append failed");
  }
}
BENCHMARK(AppendStoredChange)->Unit(benchmark::kMillisecond)->UseRealTime();

void DatasyncOfOneBlockFloor(benchmark::State& state) {
  const int fd =
      open(ScratchFile("floor.bin").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0600);
  const std::string block(kBlock, 'x');
  for (auto _ : state) {
    if (write(fd, block.data(), block.size()) != static_cast<ssize_t>(block.size()) || fdatasync(fd) != 0) {
      state.SkipWithError("write failed");
    }
  }
  close(fd);
}
BENCHMARK(DatasyncOfOneBlockFloor)->Unit(benchmark::kMillisecond)->UseRealTime();

// A record of one change to each question of the bank, stored and marked by turns. It is
// made in memory where the system has a folder there, since each append is synced.
const std::string& ReplayRecord() {
  static const std::string path = [] {
    const std::filesystem::path memory = "/dev/shm";
    const std::string record = std::filesystem::is_directory(memory)
                                   ? (memory / ("qvr-replay-" + std::to_string(getpid()) + ".rec")).string()
                                   : ScratchFile("replay.rec");
    RecoveryRecordWriter writer;
    if (writer.Start(record, kOrigin) != 0) std::abort();
    QuestionFields fields;
    SetField(fields.question, "Who came by night?");
    for (std::size_t n = 0; n < kQuestionCount; ++n) {
      const RecoveryChange change = n % 2 == 0 ? StoredChange(n, fields) : MarkedChange({{n, kDeletedMark}});
      if (writer.Append(change) != 0) std::abort();
    }
    return record;
  }();
  return path;
}

void ReplayOf100kChanges(benchmark::State& state) {
  const std::string& record = ReplayRecord();
  CurrentFilePath() = BenchQuestionFile(kQuestionCount);
  { TQuestionFileLoader loader(nullptr); }
  QuestionList& questions = TheQuestionList();
  for (auto _ : state) {
    RecoveryReading reading;
    std::size_t made = 0;
    ReadRecoveryRecord(record, reading, [&](const RecoveryChange& change) {
      made += ApplyRecoveryChange(change, questions) ? 1 : 0;
    });
    if (made != kQuestionCount) state.SkipWithError("changes were skipped");
  }
  state.counters["changes"] = kQuestionCount;
}
BENCHMARK(ReplayOf100kChanges)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  const int status = RunWithRatios(argc, argv, {{"AppendStoredChange", "DatasyncOfOneBlockFloor"}});
  if (ReplayRecord().rfind("/dev/shm/", 0) == 0) std::filesystem::remove(ReplayRecord());
  return status;
}

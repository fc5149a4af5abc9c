#include <cstdlib>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "printing/PageCursor.h"
#include "printing/PrintDevice.h"
#include "printing/PrintJob.h"
#include "tests/support/TempDir.h"

namespace {

constexpr int kBankSize = 1000000;
constexpr int kPdfQuestionCount = 100000;

// A season's bank: questions of 30 to 90 characters, every fourth one long enough to split.
const std::vector<QuestionFields>& Bank() {
  static const std::vector<QuestionFields> bank = [] {
    std::vector<QuestionFields> questions(kBankSize);
    for (int i = 0; i < kBankSize; ++i) {
      QuestionFields& q = questions[static_cast<std::size_t>(i)];
      std::string text = "Question " + std::to_string(i) + ": who went up to the mountain to pray";
      if (i % 4 == 0) text += " and came down again with the tablets of stone in his hands";
      SetField(q.question, text);
      SetField(q.answers[0], "Moses");
      SetField(q.answers[1], "Aaron");
      SetField(q.answers[2], "Joshua");
      SetField(q.answers[3], "Caleb");
      SetField(q.answer, "A");
      SetField(q.level, std::to_string(1 + i % 4));
      SetField(q.reference, "Exod 19:" + std::to_string(1 + i % 25));
    }
    return questions;
  }();
  return bank;
}

// Keeps only counts of what the layout sends, so that the layout is timed alone: a device
// that kept every text would time its own storage growing with the bank.
class CountingPrintDevice : public PrintDevice {
 public:
  explicit CountingPrintDevice(const PrintMetrics& metrics) : PrintDevice(metrics) {}

  void WriteText(std::int16_t, std::int16_t, std::string_view text) override {
    ++writes;
    bytes += text.size();
  }
  void NewPage() override { ++pages; }
  void End() override {}

  void Clear() {
    writes = 0;
    bytes = 0;
    pages = 1;
  }
  std::size_t Writes() const { return writes; }
  std::size_t Bytes() const { return bytes; }
  int PageCount() const { return pages; }

 private:
  std::size_t writes = 0;
  std::size_t bytes = 0;
  int pages = 1;
};

// Places the first count questions of the bank.
void PlaceBank(PrintDevice& device, int count) {
  PageCursor cursor = BeginPageCursor(device.Metrics());
  for (std::int32_t number = 1; number <= count; ++number) {
    PlaceQuestion(cursor, device, PrintStyle::QuestionAnswerKey, Bank()[number - 1], number, nullptr);
  }
}

// Layout and pagination alone, on A4 metrics of a 1200 dpi printer; grows linearly.
void BM_LayoutKeyStyle(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Bank();  // built before the clock starts
  CountingPrintDevice device({174, 76, 9583, 13699});
  for (auto _ : state) {
    device.Clear();
    PlaceBank(device, count);
    benchmark::DoNotOptimize(device.Bytes());
  }
  state.counters["pages"] = device.PageCount();
  state.SetItemsProcessed(state.iterations() * count);
  state.SetComplexityN(count);
}
BENCHMARK(BM_LayoutKeyStyle)
    ->RangeMultiplier(10)->Range(10000, 1000000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

// The whole job into a PDF file.
void BM_PdfKeyStyle(benchmark::State& state) {
  TempDir dir;
  int pages = 0;
  for (auto _ : state) {
    std::unique_ptr<PrintDevice> job = StartPrintJob(MakePdfFileContext(dir.File("bank.pdf")));
    if (!job) {
      state.SkipWithError("the PDF job did not start");
      return;
    }
    CountingPrintDevice counter(job->Metrics());
    PlaceBank(*job, kPdfQuestionCount);
    EndPrintJob(std::move(job));
    state.PauseTiming();
    PlaceBank(counter, kPdfQuestionCount);
    pages = counter.PageCount();
    state.ResumeTiming();
  }
  state.counters["pages"] = pages;
  state.SetItemsProcessed(state.iterations() * kPdfQuestionCount);
}
BENCHMARK(BM_PdfKeyStyle)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

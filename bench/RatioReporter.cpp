/*
 * Passes results through to the console report while keeping one time per benchmark function, then
 * prints the ratios in Finalize, once all the times are in.
 */
#include "bench/RatioReporter.h"

#include <cstdio>

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    // A benchmark run in repetitions is taken at its median, which comes after its runs.
    const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
    if (median || (run.run_type == Run::RT_Iteration && run.iterations > 0)) {
      // A later entry replaces an earlier one, so the median wins over its repetitions. The time
      // is in the benchmark's own unit, which both sides of a pair must share.
      seconds[run.run_name.function_name] = run.GetAdjustedRealTime();
    }
  }
}

void RatioReporter::Finalize() {
  ConsoleReporter::Finalize();
  for (const auto& [measured, floor] : pairs) {
    const auto a = seconds.find(measured);
    const auto b = seconds.find(floor);
    // A benchmark left out by a filter has no entry, so its pair is skipped.
    if (a == seconds.end() || b == seconds.end() || b->second <= 0) continue;
    std::printf("ratio %s / %s = %.2f\n", measured.c_str(), floor.c_str(), a->second / b->second);
  }
}

int RunWithRatios(int argc, char** argv, std::vector<std::pair<std::string, std::string>> pairs) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter(std::move(pairs));
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}

#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

// The console report, followed by the ratio of each named pair of benchmarks of the run; a
// benchmark run in repetitions counts by its median.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  explicit RatioReporter(std::vector<std::pair<std::string, std::string>> pairs)
      : pairs(std::move(pairs)) {}

  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

 private:
  std::vector<std::pair<std::string, std::string>> pairs;
  std::map<std::string, double> seconds;
};

// Runs every benchmark with a RatioReporter for pairs; the body of main().
int RunWithRatios(int argc, char** argv, std::vector<std::pair<std::string, std::string>> pairs);

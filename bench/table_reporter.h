// SPDX-License-Identifier: MIT
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

// Prints one table row per figure: the median time of its benchmark, the median of its
// baseline, and their ratio.
class TableReporter : public benchmark::BenchmarkReporter {
 public:
  struct Figure {
    std::string name;
    std::string benchmark;
    std::string baseline;
  };

  explicit TableReporter(std::vector<Figure> figures);

  bool ReportContext(const Context& context) override;
  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

  // False when a figure could not be printed for want of a median.
  bool Complete() const { return complete_; }

 private:
  std::vector<Figure> figures_;
  std::map<std::string, double> medianNanoseconds_;
  std::map<std::string, std::map<std::string, double>> counters_;
  bool complete_ = true;
};

// Runs the registered benchmarks with repetitions and prints the table of `figures`. Returns 1
// when a figure is missing.
int RunBenchmarks(int argc, char** argv, std::vector<TableReporter::Figure> figures);

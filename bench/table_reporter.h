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

 private:
  std::vector<Figure> figures_;
  std::map<std::string, double> medianNanoseconds_;
  std::map<std::string, std::map<std::string, double>> counters_;
};

// Runs the registered benchmarks with repetitions and prints the table of `figures`.
int RunBenchmarks(int argc, char** argv, std::vector<TableReporter::Figure> figures);

// SPDX-License-Identifier: MIT
#include "table_reporter.h"

#include <cstdio>

TableReporter::TableReporter(std::vector<Figure> figures) : figures_(std::move(figures)) {}

bool TableReporter::ReportContext(const Context&) { return true; }

void TableReporter::ReportRuns(const std::vector<Run>& runs) {
  for (const Run& run : runs) {
    if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median") continue;
    const std::string name = run.run_name.str();
    medianNanoseconds_[name] = run.GetAdjustedRealTime() *
                               benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond) /
                               benchmark::GetTimeUnitMultiplier(run.time_unit);
    for (const auto& [counter, value] : run.counters) counters_[name][counter] = value.value;
  }
}

void TableReporter::Finalize() {
  for (const Figure& figure : figures_) {
    const double value = medianNanoseconds_[figure.benchmark];
    const double baseline = medianNanoseconds_[figure.baseline];
    std::string name = figure.name;
    for (const auto& [counter, count] : counters_[figure.benchmark]) {
      char text[64];
      std::snprintf(text, sizeof text, ", %.2f %s", count, counter.c_str());
      name += text;
    }
    std::printf("| %s | %.1f ns | %.1f ns | %.2f |\n", name.c_str(), value, baseline,
                baseline > 0 ? value / baseline : 0.0);
  }
}

int RunBenchmarks(int argc, char** argv, std::vector<TableReporter::Figure> figures) {
  benchmark::Initialize(&argc, argv);
  TableReporter reporter(std::move(figures));
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}

// SPDX-License-Identifier: MIT
#include "table_reporter.h"

#include <cstdio>

// Turns the library's results into table rows that set each benchmark beside its baseline.
// RunBenchmarks hands the reporter to the library, which passes finished runs to ReportRuns and
// calls Finalize at the end. ReportRuns stores medians and counters by run name, and Finalize
// looks them up by the names in the figures, so a row needs both of its names among the stored
// medians.
TableReporter::TableReporter(std::vector<Figure> figures) : figures_(std::move(figures)) {}

// True lets the benchmarks run; the machine's details are left out of the output.
bool TableReporter::ReportContext(const Context&) { return true; }

void TableReporter::ReportRuns(const std::vector<Run>& runs) {
  for (const Run& run : runs) {
    if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median") continue;
    // This name lacks the aggregate's suffix, so it can equal a figure's, such as
    // "BM_HashLookup/0".
    const std::string name = run.run_name.str();
    // The multipliers are units per second: 2.5 microseconds become 2.5 * 1e9 / 1e6 = 2500 ns.
    medianNanoseconds_[name] = run.GetAdjustedRealTime() *
                               benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond) /
                               benchmark::GetTimeUnitMultiplier(run.time_unit);
    for (const auto& [counter, value] : run.counters) counters_[name][counter] = value.value;
  }
}

void TableReporter::Finalize() {
  for (const Figure& figure : figures_) {
    const auto value = medianNanoseconds_.find(figure.benchmark);
    const auto baseline = medianNanoseconds_.find(figure.baseline);
    if (value == medianNanoseconds_.end() || baseline == medianNanoseconds_.end()) {
      std::fprintf(stderr,
                   "%s: no median of %s and %s; was a filter or too few repetitions given?\n",
                   figure.name.c_str(), figure.benchmark.c_str(), figure.baseline.c_str());
      complete_ = false;
      continue;
    }
    std::string name = figure.name;
    // The benchmark's counters extend its label, as in ", 2.00 allocations per call"; the
    // baseline's are not shown.
    for (const auto& [counter, count] : counters_[figure.benchmark]) {
      char text[64];
      std::snprintf(text, sizeof text, ", %.2f %s", count, counter.c_str());
      name += text;
    }
    std::printf("| %s | %.1f ns | %.1f ns | %.2f |\n", name.c_str(), value->second,
                baseline->second, value->second / baseline->second);
  }
}

int RunBenchmarks(int argc, char** argv, std::vector<TableReporter::Figure> figures) {
  // The table needs medians: nine repetitions, interleaved so that a benchmark and its baseline
  // see the same machine. Flags given on the command line come later and win.
  std::vector<char*> arguments(argv, argv + argc);
  static char repetitions[] = "--benchmark_repetitions=9";
  static char interleaving[] = "--benchmark_enable_random_interleaving=true";
  arguments.insert(arguments.begin() + 1, {repetitions, interleaving});
  int count = static_cast<int>(arguments.size());
  benchmark::Initialize(&count, arguments.data());
  TableReporter reporter(std::move(figures));
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return reporter.Complete() ? 0 : 1;
}

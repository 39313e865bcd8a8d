// SPDX-License-Identifier: MIT
// The core's two decisions against what a hash map or a prepared answer costs.
#include <benchmark/benchmark.h>

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "allocation_counter.h"
#include "postal/postal.h"
#include "table_reporter.h"

namespace {

// The slowest hits (last county; the longest county's last town) and a miss.
const std::vector<std::pair<std::string, std::string>> kPairs = {
    {"南海群島", "釣魚台"}, {"屏東縣", "滿州"}, {"不存在縣", "滿州"}};

void CountAllocations(benchmark::State& state, std::size_t before) {
  state.counters["allocations per call"] = benchmark::Counter(
      static_cast<double>(AllocationCount() - before), benchmark::Counter::kAvgIterations);
}

void BM_LookupPostalCode(benchmark::State& state) {
  const auto& [county, town] = kPairs[static_cast<std::size_t>(state.range(0))];
  const std::size_t before = AllocationCount();
  for (auto _ : state) {
    benchmark::DoNotOptimize(postal::LookupPostalCode(county, town));
  }
  CountAllocations(state, before);
}
BENCHMARK(BM_LookupPostalCode)->DenseRange(0, 2);

// Baseline: one hash map keyed by county and town, built once; the key buffer is reused.
void BM_HashLookup(benchmark::State& state) {
  std::unordered_map<std::string, std::string> codes;
  for (const postal::CountyRecord& county : postal::PostalDirectory())
    for (const postal::LookupEntry& entry : county.entries)
      codes.emplace(std::string(county.name) + '\n' + std::string(entry.name), entry.code);
  const auto& [county, town] = kPairs[static_cast<std::size_t>(state.range(0))];
  std::string key;
  key.reserve(64);
  const std::string insufficient(postal::texts::kInsufficientInput);
  for (auto _ : state) {
    key.assign(county).append(1, '\n').append(town);
    const auto found = codes.find(key);
    const std::string* code = found == codes.end() ? &insufficient : &found->second;
    benchmark::DoNotOptimize(code);
  }
}
BENCHMARK(BM_HashLookup)->DenseRange(0, 2);

void BM_SelectCounty(benchmark::State& state) {
  const std::string county = "屏東縣";
  const std::size_t before = AllocationCount();
  for (auto _ : state) {
    benchmark::DoNotOptimize(postal::SelectCounty(county));
  }
  CountAllocations(state, before);
}
BENCHMARK(BM_SelectCounty);

// Baseline: handing out a prepared answer by copying it.
void BM_CopyPreparedEffects(benchmark::State& state) {
  const std::vector<postal::Effect> prepared = postal::SelectCounty("屏東縣");
  for (auto _ : state) {
    std::vector<postal::Effect> copy = prepared;
    benchmark::DoNotOptimize(copy);
  }
}
BENCHMARK(BM_CopyPreparedEffects);

}  // namespace

int main(int argc, char** argv) {
  return RunBenchmarks(
      argc, argv,
      {{"LookupPostalCode 南海群島 / 釣魚台", "BM_LookupPostalCode/0", "BM_HashLookup/0"},
       {"LookupPostalCode 屏東縣 / 滿州", "BM_LookupPostalCode/1", "BM_HashLookup/1"},
       {"LookupPostalCode, county of none", "BM_LookupPostalCode/2", "BM_HashLookup/2"},
       {"SelectCounty 屏東縣", "BM_SelectCounty", "BM_CopyPreparedEffects"}});
}

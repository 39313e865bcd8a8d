// SPDX-License-Identifier: MIT
// Writes the fuzzer's seed corpus into the given folder: every county with each of its towns,
// the prompts, and near-names (台 for 臺 and back, a trailing blank, 區 dropped).
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "postal/postal.h"

namespace {

std::vector<std::string> NearNames(std::string_view name) {
  std::vector<std::string> near = {std::string(name) + " ", std::string(name.substr(0, 3))};
  for (const auto& [from, to] :
       {std::pair{"臺", "台"}, std::pair{"台", "臺"}, std::pair{"區", ""}}) {
    std::string changed(name);
    if (const std::size_t at = changed.find(from); at != std::string::npos) {
      changed.replace(at, std::string_view(from).size(), to);
      near.push_back(changed);
    }
  }
  return near;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  int count = 0;
  const auto write = [&](std::string_view county, std::string_view town) {
    std::ofstream(std::string(argv[1]) + "/seed-" + std::to_string(count++), std::ios::binary)
        << county << '\n'
        << town;
  };
  for (const postal::CountyRecord& county : postal::PostalDirectory()) {
    write(county.name, postal::texts::kTownPrompt);
    for (const std::string& near : NearNames(county.name)) write(near, county.entries[0].name);
    for (const postal::LookupEntry& entry : county.entries) {
      write(county.name, entry.name);
      for (const std::string& near : NearNames(entry.name)) write(county.name, near);
    }
  }
  write(postal::texts::kCountyPrompt, postal::texts::kTownPrompt);
  write(postal::texts::kNoCounty, "");
  write("", "");
  std::printf("%d seeds\n", count);
  return 0;
}

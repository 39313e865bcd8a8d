// SPDX-License-Identifier: MIT
// Every name and fixed text has exactly one Big5 form (code page 950), so comparing the UTF-8
// texts gives the same answers as comparing their Big5 bytes.
#include <gtest/gtest.h>
#include <iconv.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "postal/postal.h"

namespace postal {
namespace {

// One direction of iconv's conversion between UTF-8 and code page 950.
class Converter {
 public:
  Converter(const char* from, const char* to) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (Available()) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // iconv_open's way of saying it has no such conversion.
  // NOLINTNEXTLINE(performance-no-int-to-ptr)
  bool Available() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  // The converted text, or nothing where the text has no form in the target set.
  std::optional<std::string> operator()(std::string_view text) const {
    std::string in(text);
    std::string out(in.size() * 4 + 4, '\0');
    char* inPtr = in.data();
    char* outPtr = out.data();
    std::size_t inLeft = in.size();
    std::size_t outLeft = out.size();
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft) != 0 || inLeft != 0) return std::nullopt;
    out.resize(out.size() - outLeft);
    return out;
  }

 private:
  iconv_t cd_;
};

std::vector<std::string_view> AllTexts() {
  std::vector<std::string_view> all = {
      texts::kCountyPrompt, texts::kTownPrompt, texts::kCodeLabel,        texts::kChoosingData,
      texts::kChoosingTown, texts::kNoCounty,   texts::kInsufficientInput};
  for (const CountyRecord& county : PostalDirectory()) {
    all.push_back(county.name);
    for (const LookupEntry& town : CountyTowns(county)) all.push_back(town.name);
  }
  return all;
}

TEST(Big5Test, EveryTextRoundTripsThroughCodePage950) {
  const Converter toBig5("UTF-8", "CP950");
  const Converter fromBig5("CP950", "UTF-8");
  if (!toBig5.Available() || !fromBig5.Available())
    GTEST_SKIP() << "iconv has no CP950 converter here (glibc's gconv modules are missing)";
  std::set<std::string> big5Forms;
  for (const std::string_view text : AllTexts()) {
    const std::optional<std::string> big5 = toBig5(text);
    ASSERT_TRUE(big5.has_value()) << text << " has no Big5 form";
    EXPECT_EQ(fromBig5(*big5), std::string(text)) << text;
    big5Forms.insert(*big5);
  }
  // Distinct UTF-8 texts (names repeat across counties) stay distinct in Big5.
  const std::vector<std::string_view> all = AllTexts();
  EXPECT_EQ(big5Forms.size(), std::set<std::string_view>(all.begin(), all.end()).size());
}

}  // namespace
}  // namespace postal

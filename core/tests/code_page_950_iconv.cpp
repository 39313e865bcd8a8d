// SPDX-License-Identifier: MIT
#include <iconv.h>

#include "code_page_950.h"

namespace cp950 {
namespace {

// Converts a whole text in one iconv call and accepts only a complete, exact result. Unavailable
// probes both directions with empty text, which succeeds wherever a converter exists.
std::optional<std::string> Convert(std::string_view text, const char* from, const char* to) {
  const iconv_t cd = iconv_open(to, from);
  // iconv_open's way of saying it has no such conversion.
  // NOLINTNEXTLINE(performance-no-int-to-ptr)
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::string in(text);
  // Ample for either direction: a three-byte UTF-8 character becomes two Big5 bytes, and the
  // reverse.
  std::string out(in.size() * 4 + 4, '\0');
  char* inPtr = in.data();
  char* outPtr = out.data();
  std::size_t inLeft = in.size();
  std::size_t outLeft = out.size();
  const std::size_t converted = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
  iconv_close(cd);
  // iconv counts irreversible conversions and returns -1 on error, so anything but zero is
  // refused.
  if (converted != 0 || inLeft != 0) return std::nullopt;
  out.resize(out.size() - outLeft);
  return out;
}

}  // namespace

std::optional<std::string> Unavailable() {
  if (Convert("", "UTF-8", "CP950") && Convert("", "CP950", "UTF-8")) return std::nullopt;
  return "iconv has no CP950 converter here (glibc's gconv modules are missing)";
}

std::optional<std::string> FromUtf8(std::string_view text) {
  return Convert(text, "UTF-8", "CP950");
}

std::optional<std::string> ToUtf8(std::string_view big5) { return Convert(big5, "CP950", "UTF-8"); }

}  // namespace cp950

// SPDX-License-Identifier: MIT
#include <windows.h>

#include <vector>

#include "code_page_950.h"

namespace cp950 {
namespace {

// Conversion goes through UTF-16, since the Windows calls translate only between it and a code
// page: Wide decodes, Narrow encodes, and each direction chains the two. Both helpers call the API
// twice, first for the length and then to fill a string of that size. A refusal in either step
// becomes nullopt.
constexpr UINT kBig5 = 950;

std::optional<std::wstring> Wide(std::string_view text, UINT codePage) {
  // The API treats a zero input length as an error, so empty text is answered before the call.
  if (text.empty()) return std::wstring();
  const int size = static_cast<int>(text.size());
  // With this flag malformed bytes make the call fail instead of being replaced.
  const int length =
      MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, text.data(), size, nullptr, 0);
  if (length == 0) return std::nullopt;
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, text.data(), size, wide.data(), length);
  return wide;
}

std::optional<std::string> Narrow(const std::wstring& wide, UINT codePage) {
  if (wide.empty()) return std::string();
  const int size = static_cast<int>(wide.size());
  // Into Big5, a character without a form of its own would become a look-alike or the default
  // character; both count as no form. UTF-8 takes neither flag nor default.
  const bool big5 = codePage != CP_UTF8;
  const DWORD flags = big5 ? WC_NO_BEST_FIT_CHARS : 0;
  BOOL defaulted = FALSE;
  BOOL* usedDefault = big5 ? &defaulted : nullptr;
  const int length =
      WideCharToMultiByte(codePage, flags, wide.data(), size, nullptr, 0, nullptr, usedDefault);
  // The sizing call already reports a defaulted character, so the second call need not ask again.
  if (length == 0 || defaulted) return std::nullopt;
  std::string narrow(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(codePage, flags, wide.data(), size, narrow.data(), length, nullptr, nullptr);
  return narrow;
}

}  // namespace

std::optional<std::string> Unavailable() {
  if (IsValidCodePage(kBig5)) return std::nullopt;
  return "this Windows has no code page 950";
}

std::optional<std::string> FromUtf8(std::string_view text) {
  const std::optional<std::wstring> wide = Wide(text, CP_UTF8);
  return wide ? Narrow(*wide, kBig5) : std::nullopt;
}

std::optional<std::string> ToUtf8(std::string_view big5) {
  const std::optional<std::wstring> wide = Wide(big5, kBig5);
  return wide ? Narrow(*wide, CP_UTF8) : std::nullopt;
}

}  // namespace cp950

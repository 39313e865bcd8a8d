// SPDX-License-Identifier: MIT
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "postal/directory.h"

namespace postal {

// TextHead with word loads instead of a loop over bytes: it runs once per search, and the byte
// loop would cost as much as the whole scan.
inline std::uint64_t LoadTextHead(std::string_view text) {
  if constexpr (std::endian::native != std::endian::little) return detail::TextHead(text);
  const char* p = text.data();
  if (text.size() >= 8) {
    std::uint64_t head;
    std::memcpy(&head, p, 8);
    return head;
  }
  if (text.size() >= 4) {
    // Two overlapping four-byte loads cover four to seven bytes.
    std::uint32_t low;
    std::uint32_t high;
    std::memcpy(&low, p, 4);
    std::memcpy(&high, p + text.size() - 4, 4);
    return std::uint64_t{low} | (std::uint64_t{high} << (8 * (text.size() - 4)));
  }
  return detail::TextHead(text);
}

// A text being searched for, with its head computed once for the whole scan.
struct SoughtText {
  explicit SoughtText(std::string_view text) : text(text), head(LoadTextHead(text)) {}

  std::string_view text;
  std::uint64_t head;
};

// Exact equality of a name with the sought text. Most names differ within their first eight
// bytes, so one word comparison settles them; the rest is compared only when those agree.
template <class Named>
bool SameText(const Named& named, const SoughtText& sought) {
  return detail::Heads::Of(named) == sought.head && named.name.size() == sought.text.size() &&
         (sought.text.size() <= 8 ||
          std::memcmp(named.name.data() + 8, sought.text.data() + 8, sought.text.size() - 8) == 0);
}

}  // namespace postal

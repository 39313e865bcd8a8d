// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// A speed device of the directory's searches, not part of its data.
namespace postal::detail {

// The first eight bytes of a text in one word (zero-padded), so that a scan can tell most names
// apart with a single comparison.
constexpr std::uint64_t TextHead(std::string_view text) {
  std::uint64_t head = 0;
  for (std::size_t i = 0; i < text.size() && i < 8; ++i)
    head |= std::uint64_t{static_cast<unsigned char>(text[i])} << (8 * i);
  return head;
}

// Reads the head that a record keeps of its name.
struct Heads {
  template <class Named>
  static std::uint64_t Of(const Named& named) {
    return named.head_;
  }
};

}  // namespace postal::detail

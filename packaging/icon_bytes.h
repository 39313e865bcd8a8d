// SPDX-License-Identifier: MIT
// Reads the unsigned numbers an icon file stores: an ICO's and a bitmap's little-endian ones, and
// a PNG's big-endian ones. For the tests that read icons back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// The bytes a PNG begins with.
constexpr std::string_view kPngSignature("\x89PNG\r\n\x1a\n", 8);

inline std::uint32_t LittleEndian(std::string_view bytes, std::size_t at, int length) {
  std::uint32_t value = 0;
  for (int i = length - 1; i >= 0; --i) value = value << 8 | std::uint8_t(bytes[at + i]);
  return value;
}

inline std::uint32_t BigEndian32(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (int i = 0; i < 4; ++i) value = value << 8 | std::uint8_t(bytes[at + i]);
  return value;
}

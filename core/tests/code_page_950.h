// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Conversion between UTF-8 and Big5 as code page 950 defines it: the C library's table on Linux,
// the system's own on Windows.
namespace cp950 {

// Whether this machine can convert at all; where it cannot, it says why.
std::optional<std::string> Unavailable();

// The text's Big5 bytes, or nothing where it has no Big5 form.
std::optional<std::string> FromUtf8(std::string_view text);

// The Big5 bytes' UTF-8 text, or nothing where they are no Big5.
std::optional<std::string> ToUtf8(std::string_view big5);

}  // namespace cp950

// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace postal {

// The code box's text for the two boxes' texts: the town's code, or the "input insufficient"
// text when they do not name a county and one of its towns.
std::string_view LookupPostalCode(std::string_view countyText, std::string_view townText);

}  // namespace postal

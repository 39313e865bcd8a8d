// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace annotations {

// Where the system keeps no annotations of controls (Wine's IAccPropServices answers E_NOTIMPL),
// stands in for it in this process, keeping what the program asks it to; elsewhere leaves the
// system's own in place, which screen readers read.
void StandInWhereTheSystemKeepsNone();

// Whether the stand-in keeps the annotations in this process.
bool StandingIn();

// The name the program asked the stand-in to keep for the control; none where the system's own
// keeps the names, or where none was asked for.
std::optional<std::wstring> NameKeptFor(HWND control);

}  // namespace annotations

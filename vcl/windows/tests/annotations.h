// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

#include <optional>

namespace annotations {

// Where the system keeps no annotations of controls (Wine's IAccPropServices answers E_NOTIMPL),
// stands in for it in this process, keeping the numbers the program asks it to; elsewhere leaves
// the system's own in place, which screen readers read.
void StandInWhereTheSystemKeepsNone();

// Whether the stand-in keeps the annotations in this process.
bool StandingIn();

// The number the program asked the stand-in to keep for a property of the control's client object
// or of its child; none where the system's own keeps them, or where none was asked for.
std::optional<LONG> NumberKeptFor(HWND control, LONG child, const GUID& property);

}  // namespace annotations

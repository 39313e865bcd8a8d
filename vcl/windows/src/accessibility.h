// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

// Starts COM on the window's thread, in which the annotations and the objects given to screen
// readers live, at their first use; false where it cannot.
bool StartComForScreenReaders();
// Ends it, once the windows are gone.
void EndComForScreenReaders();

// Annotates a property of the control's client object or of its child with a number, kept by the
// system's IAccPropServices, as Microsoft documents for annotating its controls. Returns whether
// the system kept it: Wine keeps none.
bool SetAccessibleNumber(HWND window, LONG child, const GUID& property, LONG value);

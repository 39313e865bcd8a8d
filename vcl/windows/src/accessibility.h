// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

#include <string_view>

// What the program tells screen readers about one of the system's controls, kept by the system's
// IAccPropServices, as Microsoft documents for annotating its controls. Each returns whether the
// system kept it; a control it did not keep it for is described by the system alone.
bool SetAccessibleText(HWND window, const GUID& property, std::string_view text);
bool SetAccessibleNumber(HWND window, const GUID& property, LONG value);

// Ends what the annotations started on the window's thread, once the windows are gone.
void EndAnnotations();

// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "vcl/forms.h"
#include "vcl/stdctrls.h"

// The system's windows behind the layer's forms and controls, for what only the system can tell:
// the backend's own tests, and measurements. The program itself never needs them.
namespace vcl::windows {

HWND HandleOf(const TForm& form);
HWND HandleOf(const TControl& control);

// The conversions between the layer's UTF-8 and the system's UTF-16.
std::wstring Utf16(std::string_view text);
std::string Utf8(std::wstring_view text);
// A colour as the system draws it: the theme's for a system colour.
COLORREF ColorToRGB(TColor color);
// The height of a "0" in the font, drawn on the window: a line of text, as the class library
// measures it.
int TextHeightOf(HWND window, HFONT font);

}  // namespace vcl::windows

// SPDX-License-Identifier: MIT
// What the backend tells of the system's windows behind the layer's forms and controls.
#include "vcl/windows/handles.h"

#include <windows.h>

#include "window_peers.h"

namespace vcl::windows {

// Converts text between UTF-8 and the system's UTF-16, resolves colours, finds the windows behind
// forms and controls through their peers, and measures a font's line height.
std::wstring Utf16(std::string_view text) {
  // The first call only counts: given the length, it adds no terminator, and empty text gives 0
  // and so an empty string.
  const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0);
  std::wstring wide(size, L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), wide.data(), size);
  return wide;
}

std::string Utf8(std::wstring_view text) {
  const int size =
      WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0, nullptr, nullptr);
  std::string narrow(size, '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), narrow.data(), size, nullptr,
                      nullptr);
  return narrow;
}

COLORREF ColorToRGB(TColor color) {
  // A flagged colour carries a system colour's index: kSystemColor | 5 gives GetSysColor(5), the
  // window background.
  return (color & kSystemColor) != 0 ? GetSysColor(int(color & ~kSystemColor)) : color;
}

HWND HandleOf(const TForm& form) { return static_cast<const Form&>(form.Peer()).Handle(); }

HWND HandleOf(const TControl& control) {
  // Control is no base of the peer interface but its sibling in each control class, so only a
  // dynamic_cast crosses over; a peer that is no Control throws std::bad_cast.
  return dynamic_cast<const Control&>(control.Peer()).Handle();
}

int TextHeightOf(HWND window, HFONT font) {
  const HDC context = GetDC(window);
  const HGDIOBJ old = SelectObject(context, font);
  SIZE size{};
  GetTextExtentPoint32W(context, L"0", 1, &size);
  // The font must leave the context before its release, since a font still selected cannot be
  // deleted.
  SelectObject(context, old);
  ReleaseDC(window, context);
  return size.cy;
}

}  // namespace vcl::windows

// SPDX-License-Identifier: MIT
#include "vcl/controls.h"

#include "vcl/forms.h"

std::wstring Utf16(std::string_view text) {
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
  return (color & kSystemColor) != 0 ? GetSysColor(int(color & ~kSystemColor)) : color;
}

namespace {

// Identifiers above the dialog manager's own (IDOK, IDCANCEL, ...), so that its commands are
// never taken for a control's.
int NextControlId() {
  static int next = 100;
  return next++;
}

}  // namespace

TControl::TControl(TForm& form, const wchar_t* systemClass, DWORD style, DWORD extendedStyle)
    : handle_(CreateWindowExW(
          extendedStyle, systemClass, L"", WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, form.Handle(),
          reinterpret_cast<HMENU>(INT_PTR(NextControlId())), GetModuleHandleW(nullptr), nullptr)) {
  if (handle_ == nullptr) throw Exception("Unable to create the window");
}

TControl::~TControl() { DestroyWindow(handle_); }

void TControl::SetBounds(int left, int top, int width, int height) {
  bounds_ = {left, top, left + width, top + height};
}

std::string TControl::Text() const {
  std::wstring text(GetWindowTextLengthW(handle_) + 1, L'\0');
  text.resize(GetWindowTextW(handle_, text.data(), int(text.size())));
  return Utf8(text);
}

void TControl::SetText(std::string_view text) {
  if (Text() != text) SendQuietly(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(Utf16(text).c_str()));
}

LRESULT TControl::SendQuietly(UINT message, WPARAM wParam, LPARAM lParam) {
  programChanging_ = true;
  const LRESULT result = SendMessageW(handle_, message, wParam, lParam);
  programChanging_ = false;
  return result;
}

void TControl::Place(int numerator, int denominator, HFONT font) {
  const RECT& r = bounds_;
  SetWindowPos(handle_, nullptr, MulDiv(r.left, numerator, denominator),
               MulDiv(r.top, numerator, denominator),
               MulDiv(r.right - r.left, numerator, denominator),
               MulDiv(r.bottom - r.top, numerator, denominator), SWP_NOZORDER | SWP_NOACTIVATE);
  SendMessageW(handle_, WM_SETFONT, WPARAM(font), TRUE);
}

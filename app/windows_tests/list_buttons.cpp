// SPDX-License-Identifier: MIT
// Prints the push buttons of the program's window, one a line: the middle of the button on the
// screen, then its text in UTF-8. Scripts that drive the program under Wine find a button so.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

BOOL CALLBACK PrintButton(HWND child, LPARAM /*unused*/) {
  wchar_t className[16] = {};
  GetClassNameW(child, className, 16);
  if (std::wstring(className) != L"Button") return TRUE;
  std::wstring text(size_t(GetWindowTextLengthW(child)) + 1, L'\0');
  text.resize(size_t(GetWindowTextW(child, text.data(), int(text.size()))));
  std::string utf8(size_t(WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0,
                                              nullptr, nullptr)),
                   '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), utf8.data(), int(utf8.size()),
                      nullptr, nullptr);
  RECT place;
  GetWindowRect(child, &place);
  std::printf("%ld %ld %s\n", (place.left + place.right) / 2, (place.top + place.bottom) / 2,
              utf8.c_str());
  return TRUE;
}

}  // namespace

int main() {
  const HWND form = FindWindowW(L"TForm", nullptr);
  if (form == nullptr) return 1;
  EnumChildWindows(form, PrintButton, 0);
  return 0;
}

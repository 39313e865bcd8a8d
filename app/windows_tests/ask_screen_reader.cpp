// SPDX-License-Identifier: MIT
// Asks the program's county box about itself, as a screen reader does first: WM_GETOBJECT, the
// message behind AccessibleObjectFromWindow. Scripts use it to see what the program does only
// once a screen reader asks.
#include <windows.h>

int main() {
  const HWND form = FindWindowW(L"TForm", nullptr);
  const HWND box = form != nullptr ? FindWindowExW(form, nullptr, L"ComboBox", nullptr) : nullptr;
  if (box == nullptr) return 1;
  DWORD_PTR answer = 0;
  return SendMessageTimeoutW(box, WM_GETOBJECT, 0, LPARAM(OBJID_CLIENT), SMTO_ABORTIFHUNG, 10000,
                             &answer) != 0
             ? 0
             : 1;
}

// SPDX-License-Identifier: MIT
// The window as a Windows developer would write it by hand for the same job: the same system
// controls, texts, places, faces and heights, the program's icon, the 26 counties in the county
// box and the dialog keyboard, with no form layer, no window description, no text-height scaling
// and no accessibility work. It says "painted" on stdout once its window and controls are
// painted, and ends. Built with QUELVAR_FORM it shows the program's own window instead, started
// the way the program starts it.
#include <windows.h>

#include <cstdio>
#include <string>

#ifdef QUELVAR_FORM
#include "Unit1.h"
#else
#include "postal/directory.h"
#endif

namespace {

// Timers come after every pending paint, the controls' too.
void CALLBACK SayPainted(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  std::puts("painted");
  std::fflush(stdout);
  PostQuitMessage(0);
}

#ifndef QUELVAR_FORM
HFONT Font(int pixels, BYTE characterSet, const wchar_t* face, bool underline = false) {
  return CreateFontW(-pixels, 0, 0, 0, FW_NORMAL, FALSE, underline, FALSE, characterSet,
                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                     DEFAULT_PITCH | FF_DONTCARE, face);
}

HWND Control(HWND form, const wchar_t* type, DWORD style, const wchar_t* text, RECT r, HFONT font,
             DWORD extendedStyle = 0) {
  const HWND control =
      CreateWindowExW(extendedStyle, type, text, WS_CHILD | WS_VISIBLE | style, r.left, r.top,
                      r.right, r.bottom, form, nullptr, nullptr, nullptr);
  SendMessageW(control, WM_SETFONT, WPARAM(font), FALSE);
  return control;
}

HWND label = nullptr;

// The label in navy on the button face, the read-only code box on the window colour.
LRESULT CALLBACK FormProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CTLCOLORSTATIC) {
    const auto context = reinterpret_cast<HDC>(wParam);
    const bool isLabel = reinterpret_cast<HWND>(lParam) == label;
    const int background = isLabel ? COLOR_BTNFACE : COLOR_WINDOW;
    SetTextColor(context, isLabel ? RGB(0, 0, 128) : GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(context, GetSysColor(background));
    return reinterpret_cast<LRESULT>(GetSysColorBrush(background));
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

std::wstring Wide(std::string_view text) {
  std::wstring wide(
      std::size_t(MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0)),
      L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), wide.data(), int(wide.size()));
  return wide;
}
#endif

}  // namespace

int main() {
  SetTimer(nullptr, 0, 0, SayPainted);
#ifdef QUELVAR_FORM
  Application->Initialize();
  Application->CreateForm(Form1);
  Application->Run();
  Application->Shutdown();
#else
  const HINSTANCE program = GetModuleHandleW(nullptr);
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = FormProcedure;
  windowClass.hInstance = program;
  windowClass.hIcon = LoadIconW(program, L"MAINICON");
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = L"Minimal";
  RegisterClassW(&windowClass);
  constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
  RECT outer{0, 0, 221, 76};
  AdjustWindowRectEx(&outer, kStyle, FALSE, 0);
  const HWND form =
      CreateWindowExW(0, L"Minimal", L"Quelvar v1.0", kStyle, 325, 143, outer.right - outer.left,
                      outer.bottom - outer.top, nullptr, nullptr, program, nullptr);
  const HFONT boxes = Font(13, CHINESEBIG5_CHARSET, L"MS Sans Serif");
  label = Control(form, L"STATIC", SS_LEFTNOWORDWRAP, L"This is only for R.O.C. ",
                  {128, 63, 85, 11}, Font(9, DEFAULT_CHARSET, L"MS Serif", true));
  const HWND counties = Control(form, L"COMBOBOX", WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN,
                                L"請選擇縣市", {5, 5, 100, 200}, boxes);
  for (const postal::CountyRecord& county : postal::PostalDirectory())
    SendMessageW(counties, CB_ADDSTRING, 0, LPARAM(Wide(county.name).c_str()));
  Control(form, L"COMBOBOX", WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN, L"請選擇城鎮",
          {117, 5, 100, 200}, boxes);
  Control(form, L"EDIT", WS_TABSTOP | ES_READONLY | ES_AUTOHSCROLL, L"      郵遞區號",
          {5, 36, 100, 24}, boxes, WS_EX_CLIENTEDGE);
  Control(form, L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON, L"確定", {117, 36, 44, 24},
          Font(12, CHINESEBIG5_CHARSET, L"PMingLiU"));
  Control(form, L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON, L"結束", {168, 36, 44, 24},
          Font(11, CHINESEBIG5_CHARSET, L"MS Sans Serif"));
  ShowWindow(form, SW_SHOWNORMAL);
  SetFocus(counties);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (IsDialogMessageW(form, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
#endif
  return 0;
}

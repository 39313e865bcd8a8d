// SPDX-License-Identifier: MIT
// The least a Windows program can do to show what the program shows: a window with the same
// system controls, texts and place, filled with nothing and wired to nothing. It says "painted"
// on stdout once its window and controls are painted, and ends. Built with QUELVAR_FORM it shows
// the program's own window instead, started the way the program starts it.
#include <windows.h>

#include <cstdio>

#ifdef QUELVAR_FORM
#include "Unit1.h"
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
void Control(HWND form, const wchar_t* type, DWORD style, const wchar_t* text, RECT r, HFONT font) {
  const HWND control = CreateWindowExW(0, type, text, WS_CHILD | WS_VISIBLE | style, r.left, r.top,
                                       r.right, r.bottom, form, nullptr, nullptr, nullptr);
  SendMessageW(control, WM_SETFONT, WPARAM(font), FALSE);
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
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = DefWindowProcW;
  windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  windowClass.lpszClassName = L"Minimal";
  RegisterClassW(&windowClass);
  const HWND form = CreateWindowExW(0, L"Minimal", L"Quelvar v1.0",
                                    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 325,
                                    143, 227, 105, nullptr, nullptr, nullptr, nullptr);
  const HFONT font = CreateFontW(-13, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, CHINESEBIG5_CHARSET,
                                 0, 0, 0, 0, L"Tahoma");
  Control(form, L"COMBOBOX", CBS_DROPDOWN, L"請選擇縣市", {5, 5, 100, 200}, font);
  Control(form, L"COMBOBOX", CBS_DROPDOWN, L"請選擇城鎮", {117, 5, 100, 200}, font);
  Control(form, L"EDIT", ES_READONLY | WS_BORDER, L"      郵遞區號", {5, 36, 100, 24}, font);
  Control(form, L"BUTTON", BS_PUSHBUTTON, L"確定", {117, 36, 44, 24}, font);
  Control(form, L"BUTTON", BS_PUSHBUTTON, L"結束", {168, 36, 44, 24}, font);
  Control(form, L"STATIC", SS_LEFTNOWORDWRAP, L"This is only for R.O.C. ", {128, 63, 85, 11}, font);
  ShowWindow(form, SW_SHOWNORMAL);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
#endif
  return 0;
}

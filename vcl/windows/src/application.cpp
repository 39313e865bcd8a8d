// SPDX-License-Identifier: MIT
// The application object's platform part: the system's common controls, its message loop and its
// message box.
#include <windows.h>

#include <commctrl.h>

#include <string>

#include "vcl/windows/handles.h"
#include "window_peers.h"

namespace {

// Holds the single application object, reached through the Application pointer, and runs its
// messages. Run shows the main form and hands each message to Dispatch until WM_QUIT arrives;
// Terminate only posts that message, so Run returns later, once the loop takes it.
TApplication theApplication;

}  // namespace

TApplication* Application = &theApplication;

void TApplication::Initialize() {
  const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
}

void TApplication::ShutdownPlatform() {}

void TApplication::Run() {
  // Without a main form there is nothing to show, and the loop is never entered.
  if (mainForm_ == nullptr) return;
  const HWND window = vcl::windows::HandleOf(*mainForm_);
  ShowWindow(window, SW_SHOWNORMAL);
  SetForegroundWindow(window);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) vcl::windows::Dispatch(message);
}

void TApplication::ProcessMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    // PeekMessageW has already removed the quit message, so without posting it again Run would
    // never see it and would go on waiting.
    if (message.message == WM_QUIT) {
      // Left for the message loop that runs the application.
      PostQuitMessage(int(message.wParam));
      return;
    }
    vcl::windows::Dispatch(message);
  }
}

void TApplication::Terminate() { PostQuitMessage(0); }

std::string TApplication::Title() const {
  std::wstring path(MAX_PATH, L'\0');
  path.resize(GetModuleFileNameW(nullptr, path.data(), DWORD(path.size())));
  const size_t name = path.find_last_of(L"\\/") + 1;
  // For C:\bin\demo.exe the name starts at 7 and the dot is at 11, which gives "demo". A dot in a
  // folder's name lies before the name, so the whole file name is kept.
  const size_t extension = path.rfind(L'.');
  return vcl::windows::Utf8(
      path.substr(name, extension > name ? extension - name : std::wstring::npos));
}

void TApplication::ShowErrorBox(const std::string& caption, const std::string& message) {
  using vcl::windows::Utf16;
  const HWND main = mainForm_ != nullptr ? vcl::windows::HandleOf(*mainForm_) : nullptr;
  // A main form that is missing or not visible is not made the owner; the box then stands alone.
  const HWND owner = main != nullptr && IsWindowVisible(main) ? main : nullptr;
  MessageBoxW(owner, Utf16(message).c_str(), Utf16(caption).c_str(), MB_OK | MB_ICONERROR);
}

// SPDX-License-Identifier: MIT
// The application object's platform part: the system's common controls, its message loop and its
// message box.
#include <windows.h>

#include <commctrl.h>

#include <memory>
#include <string>

#include "accessibility.h"
#include "vcl/windows/handles.h"
#include "window_peers.h"

namespace vcl::windows {

namespace {

// Connects the application object to the thread's message queue. Run shows the main form and
// passes messages to Dispatch until Terminate's WM_QUIT arrives; ProcessMessages empties the queue
// in between, for work that runs long inside a handler. Shutdown ends the COM that screen readers'
// questions may have started, so the windows must be gone by then.
class Application : public ApplicationPeer {
 public:
  void Initialize() override;
  void Shutdown() override { EndComForScreenReaders(); }
  void Run(FormPeer& mainForm) override;
  void Terminate() override { PostQuitMessage(0); }
  void ProcessMessages() override;
  std::string Title() const override;
  void ShowErrorBox(const std::string& caption, const std::string& message,
                    FormPeer* owner) override;
};

void Application::Initialize() {
  const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
}

void Application::Run(FormPeer& mainForm) {
  const HWND window = static_cast<Form&>(mainForm).Handle();
  ShowWindow(window, SW_SHOWNORMAL);
  SetForegroundWindow(window);
  // GetMessageW returns 0 for WM_QUIT and -1 for an error; the loop ends on both.
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) Dispatch(message);
}

void Application::ProcessMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      // Left for the message loop that runs the application.
      PostQuitMessage(int(message.wParam));
      // Going on would find the WM_QUIT just posted again, without end.
      return;
    }
    Dispatch(message);
  }
}

std::string Application::Title() const {
  std::wstring path(MAX_PATH, L'\0');
  path.resize(GetModuleFileNameW(nullptr, path.data(), DWORD(path.size())));
  // With no separator, npos + 1 wraps to 0, the whole path. For C:\Tools\my.app.exe the name
  // starts at 9 and the last dot is at 15, which leaves the 6 characters "my.app". A dot before
  // the name, in a folder, is not taken for an extension.
  const size_t name = path.find_last_of(L"\\/") + 1;
  const size_t extension = path.rfind(L'.');
  return Utf8(path.substr(name, extension > name ? extension - name : std::wstring::npos));
}

void Application::ShowErrorBox(const std::string& caption, const std::string& message,
                               FormPeer* owner) {
  const HWND main = owner != nullptr ? static_cast<Form&>(*owner).Handle() : nullptr;
  // A hidden form does not own the box, which then stands by itself.
  const HWND shown = main != nullptr && IsWindowVisible(main) ? main : nullptr;
  MessageBoxW(shown, Utf16(message).c_str(), Utf16(caption).c_str(), MB_OK | MB_ICONERROR);
}

}  // namespace

}  // namespace vcl::windows

std::unique_ptr<vcl::ApplicationPeer> vcl::MakeApplicationPeer() {
  return std::make_unique<windows::Application>();
}

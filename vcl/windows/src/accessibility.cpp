// SPDX-License-Identifier: MIT
#include "accessibility.h"

#include <oleacc.h>

#include <string>
#include <utility>

#include "vcl/windows/handles.h"

namespace {

// COM on the window's thread, from the first annotation to the end: the annotations live in its
// objects. A thread whose COM another part started in the other model uses that.
bool comStarted = false;

bool StartCom() {
  if (comStarted) return true;
  const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  comStarted = SUCCEEDED(com);
  return comStarted || com == RPC_E_CHANGED_MODE;
}

template <class Use>
bool WithServices(Use use) {
  if (!StartCom()) return false;
  IAccPropServices* services = nullptr;
  bool kept = false;
  if (SUCCEEDED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                 IID_IAccPropServices, reinterpret_cast<void**>(&services)))) {
    kept = SUCCEEDED(use(*services));
    services->Release();
  }
  return kept;
}

}  // namespace

bool SetAccessibleText(HWND window, const GUID& property, std::string_view text) {
  std::wstring wide = vcl::windows::Utf16(text);
  return WithServices([&](IAccPropServices& services) {
    return services.SetHwndPropStr(window, DWORD(OBJID_CLIENT), CHILDID_SELF, property,
                                   wide.data());
  });
}

bool SetAccessibleNumber(HWND window, const GUID& property, LONG value) {
  return WithServices([&](IAccPropServices& services) {
    VARIANT number{};
    number.vt = VT_I4;
    number.lVal = value;
    return services.SetHwndProp(window, DWORD(OBJID_CLIENT), CHILDID_SELF, property, number);
  });
}

void EndAnnotations() {
  if (std::exchange(comStarted, false)) CoUninitialize();
}

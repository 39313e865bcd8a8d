// SPDX-License-Identifier: MIT
#include "accessibility.h"

#include <oleacc.h>

#include <string>

#include "vcl/windows/handles.h"

namespace {

// Annotates a window for screen readers through the system's IAccPropServices. Both setters pass
// WithServices the one call they need; it prepares COM, creates the service, makes the call and
// releases the service, and a failure at any of these steps comes back as false.
template <class Use>
bool WithServices(Use use) {
  const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  // RPC_E_CHANGED_MODE means that the thread already uses COM in another mode, so the service can
  // still be created.
  if (FAILED(com) && com != RPC_E_CHANGED_MODE) return false;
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
    // The type tag must match the member that is filled: VT_I4 goes with lVal.
    number.vt = VT_I4;
    number.lVal = value;
    return services.SetHwndProp(window, DWORD(OBJID_CLIENT), CHILDID_SELF, property, number);
  });
}

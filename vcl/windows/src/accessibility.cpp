// SPDX-License-Identifier: MIT
#include "accessibility.h"

#include <oleacc.h>

#include <utility>

namespace {

// Starts COM at the first need, ends it only if a start made here succeeded, and stores numeric
// annotations on windows through a short-lived COM service object.
bool comStarted = false;

}  // namespace

// A thread whose COM another part started in the other model uses that.
bool StartComForScreenReaders() {
  if (comStarted) return true;
  const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  // S_FALSE, for COM already started in this model, is a success too and also needs its
  // CoUninitialize.
  comStarted = SUCCEEDED(com);
  // COM running in the other model is usable, but leaves no start to undo, so comStarted stays
  // false.
  return comStarted || com == RPC_E_CHANGED_MODE;
}

void EndComForScreenReaders() {
  if (std::exchange(comStarted, false)) CoUninitialize();
}

bool SetAccessibleNumber(HWND window, LONG child, const GUID& property, LONG value) {
  if (!StartComForScreenReaders()) return false;
  IAccPropServices* services = nullptr;
  if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                              IID_IAccPropServices, reinterpret_cast<void**>(&services))))
    return false;
  VARIANT number{};
  number.vt = VT_I4;
  number.lVal = value;
  const bool kept =
      SUCCEEDED(services->SetHwndProp(window, DWORD(OBJID_CLIENT), DWORD(child), property, number));
  services->Release();
  return kept;
}

// SPDX-License-Identifier: MIT
#include "annotations.h"

#include <oleacc.h>

#include <vector>

namespace annotations {

namespace {

struct Kept {
  HWND control;
  DWORD child;
  GUID property;
  LONG number;
};
// Entries are only ever appended, so a property set twice has two entries, the newer one last.
std::vector<Kept> kept;

// Keeps the numbers of the controls' client objects and their children; takes every other
// annotation without keeping it. It is its own class factory: the one object lives as long as
// the tests.
class Keeper : public IAccPropServices, public IClassFactory {
 public:
  // Both bases derive from IUnknown, so each answer needs its own cast to hand out the right
  // vtable. IUnknown itself is answered through one fixed base, because COM compares that pointer
  // to tell objects apart.
  HRESULT WINAPI QueryInterface(REFIID id, void** object) override {
    *object = nullptr;
    if (id == IID_IUnknown || id == IID_IAccPropServices)
      *object = static_cast<IAccPropServices*>(this);
    else if (id == IID_IClassFactory)
      *object = static_cast<IClassFactory*>(this);
    return *object != nullptr ? S_OK : E_NOINTERFACE;
  }
  // The counts are constant because the object is a global: no Release may delete it.
  ULONG WINAPI AddRef() override { return 1; }
  ULONG WINAPI Release() override { return 1; }

  HRESULT WINAPI CreateInstance(IUnknown* outer, REFIID id, void** object) override {
    if (outer == nullptr) return QueryInterface(id, object);
    *object = nullptr;
    return CLASS_E_NOAGGREGATION;
  }
  HRESULT WINAPI LockServer(BOOL) override { return S_OK; }

  HRESULT WINAPI SetHwndPropStr(HWND, DWORD, DWORD, MSAAPROPID, LPCWSTR) override { return S_OK; }
  HRESULT WINAPI SetHwndProp(HWND window, DWORD object, DWORD child, MSAAPROPID property,
                             VARIANT value) override {
    // An annotation of another object, or a value that isn't VT_I4, still gets S_OK but leaves no
    // entry.
    if (object == DWORD(OBJID_CLIENT) && value.vt == VT_I4)
      kept.push_back({window, child, property, value.lVal});
    return S_OK;
  }

  HRESULT WINAPI SetPropValue(const BYTE*, DWORD, MSAAPROPID, VARIANT) override {
    return E_NOTIMPL;
  }
  HRESULT WINAPI SetPropServer(const BYTE*, DWORD, const MSAAPROPID*, int, IAccPropServer*,
                               AnnoScope) override {
    return E_NOTIMPL;
  }
  HRESULT WINAPI ClearProps(const BYTE*, DWORD, const MSAAPROPID*, int) override {
    return E_NOTIMPL;
  }
  HRESULT WINAPI SetHwndPropServer(HWND, DWORD, DWORD, const MSAAPROPID*, int, IAccPropServer*,
                                   AnnoScope) override {
    return E_NOTIMPL;
  }
  HRESULT WINAPI ClearHwndProps(HWND, DWORD, DWORD, const MSAAPROPID*, int) override {
    return E_NOTIMPL;
  }
  HRESULT WINAPI ComposeHwndIdentityString(HWND, DWORD, DWORD, BYTE**, DWORD*) override {
    return E_NOTIMPL;
  }
  HRESULT WINAPI DecomposeHwndIdentityString(const BYTE*, DWORD, HWND*, DWORD*, DWORD*) override {
    return E_NOTIMPL;
  }
  HRESULT WINAPI SetHmenuProp(HMENU, DWORD, MSAAPROPID, VARIANT) override { return E_NOTIMPL; }
  HRESULT WINAPI SetHmenuPropStr(HMENU, DWORD, MSAAPROPID, LPCWSTR) override { return E_NOTIMPL; }
  HRESULT WINAPI SetHmenuPropServer(HMENU, DWORD, const MSAAPROPID*, int, IAccPropServer*,
                                    AnnoScope) override {
    return E_NOTIMPL;
  }
  HRESULT WINAPI ClearHmenuProps(HMENU, DWORD, const MSAAPROPID*, int) override {
    return E_NOTIMPL;
  }
  HRESULT WINAPI ComposeHmenuIdentityString(HMENU, DWORD, BYTE**, DWORD*) override {
    return E_NOTIMPL;
  }
  HRESULT WINAPI DecomposeHmenuIdentityString(const BYTE*, DWORD, HMENU*, DWORD*) override {
    return E_NOTIMPL;
  }
};

Keeper keeper;
bool standingIn = false;

// Whether the system's own IAccPropServices keeps an annotation.
bool SystemKeepsAnnotations() {
  // A message-only window gives the probe a real handle to annotate without showing anything.
  const HWND window = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                      GetModuleHandleW(nullptr), nullptr);
  IAccPropServices* services = nullptr;
  // Starts as a failure, so a service that can't even be created counts as keeping nothing.
  HRESULT kept = E_FAIL;
  if (SUCCEEDED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                 IID_IAccPropServices, reinterpret_cast<void**>(&services)))) {
    kept =
        services->SetHwndPropStr(window, DWORD(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_HELP, L"?");
    services->Release();
  }
  DestroyWindow(window);
  return SUCCEEDED(kept);
}

}  // namespace

void StandInWhereTheSystemKeepsNone() {
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  if (standingIn || SystemKeepsAnnotations()) return;
  DWORD registration = 0;
  standingIn =
      SUCCEEDED(CoRegisterClassObject(CLSID_AccPropServices, static_cast<IClassFactory*>(&keeper),
                                      CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &registration));
}

bool StandingIn() { return standingIn; }

// The scan runs to the end so that the latest entry wins: after 3 and then 5 for the same key, it
// returns 5.
std::optional<LONG> NumberKeptFor(HWND control, LONG child, const GUID& property) {
  std::optional<LONG> number;
  for (const Kept& annotation : kept)
    if (annotation.control == control && annotation.child == DWORD(child) &&
        annotation.property == property)
      number = annotation.number;
  return number;
}

}  // namespace annotations

// SPDX-License-Identifier: MIT
#include "accessible_object.h"

#include <oleacc.h>

#include <new>

#include "accessibility.h"

namespace {

// The system's accessibility, loaded once a screen reader first asks: a program that nobody asks
// never loads it. Only from the system's own folder, whatever lies beside the program.
struct SystemAccessibility {
  // Each pointer stays null if its library or function is not found; AnswerScreenReader checks all
  // three before it makes an object.
  decltype(&CreateStdAccessibleObject) createStandard = nullptr;
  decltype(&LresultFromObject) resultFrom = nullptr;
  decltype(&SysAllocString) allocateString = nullptr;
};

template <class Function>
Function Load(const wchar_t* library, const char* name) {
  // The module is never freed, since the pointers kept by System() must stay valid as long as the
  // process runs.
  const HMODULE module = LoadLibraryExW(library, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  if (module == nullptr) return nullptr;
  // Through a pointer without a type, as GetProcAddress's own result is meant to be taken.
  return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

const SystemAccessibility& System() {
  // Filled at the first call. A failed load is kept as well and not tried again.
  static const SystemAccessibility loaded{
      Load<decltype(&CreateStdAccessibleObject)>(L"oleacc.dll", "CreateStdAccessibleObject"),
      Load<decltype(&LresultFromObject)>(L"oleacc.dll", "LresultFromObject"),
      Load<decltype(&SysAllocString)>(L"oleaut32.dll", "SysAllocString")};
  return loaded;
}

// IAccessible's interface identifier, which the program takes from no library: the system's
// accessibility is not linked in.
constexpr IID kAccessible = {
    0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};

// Clients name a child by a VARIANT holding a number, and 0 (CHILDID_SELF) is the window's object
// itself. A VARIANT of another type does not match and goes on to the system's object.
bool IsSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

VARIANT Number(LONG value) {
  VARIANT number{};
  number.vt = VT_I4;
  number.lVal = value;
  return number;
}

// The system's object for the window, but for its name and its announcement child, which has no
// place among the window's children: it is reached only through the events raised on it.
class AnsweringObject final : public IAccessible {
 public:
  // Takes over the caller's reference to the system's object without adding one, and keeps its own
  // copy of the answer.
  AnsweringObject(IAccessible* system, HWND window, const AccessibleAnswer& answer)
      : system_(system), window_(window), answer_(answer) {}
  // A copy would release the same reference to the system's object a second time.
  AnsweringObject(const AnsweringObject&) = delete;
  AnsweringObject& operator=(const AnsweringObject&) = delete;

  // The interfaces beyond IAccessible (the children's enumeration, the window, the identity that
  // the system's annotations are kept by) are the system object's own; but not its services, by
  // which UI Automation would take this object for one of the system's proxies and go past it.
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
    // IDispatch is answered here too, so that calls by name arrive at Invoke below and not at the
    // system's object.
    if (id == IID_IUnknown || id == IID_IDispatch || id == kAccessible) {
      *object = static_cast<IAccessible*>(this);
      AddRef();
      return S_OK;
    }
    if (id == IID_IServiceProvider) {
      *object = nullptr;
      return E_NOINTERFACE;
    }
    // The pointer handed out belongs to the system's object, which counts the reference itself;
    // this object's count does not change.
    return system_->QueryInterface(id, object);
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ULONG(InterlockedIncrement(&references_)); }
  ULONG STDMETHODCALLTYPE Release() override {
    // The count is taken from the decrement's own result: once it is done, another thread may
    // release the last reference, and references_ must not be read again.
    const auto left = ULONG(InterlockedDecrement(&references_));
    if (left == 0) delete this;
    return left;
  }

  // A client that calls by name reaches this object's answers through the system's type
  // information.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    return system_->GetTypeInfoCount(count);
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
    return system_->GetTypeInfo(index, locale, info);
  }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID id, LPOLESTR* names, UINT count, LCID locale,
                                          DISPID* ids) override {
    return system_->GetIDsOfNames(id, names, count, locale, ids);
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID /*id*/, LCID locale, WORD flags,
                                   DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception,
                                   UINT* wrong) override {
    ITypeInfo* info = nullptr;
    HRESULT invoked = system_->GetTypeInfo(0, locale, &info);
    if (FAILED(invoked)) return invoked;
    // The type information calls the methods of the object it is given. Passing this object
    // instead of system_ is what brings a call by name to the overrides here.
    invoked = info->Invoke(static_cast<IAccessible*>(this), member, flags, parameters, result,
                           exception, wrong);
    info->Release();
    return invoked;
  }

  // With announces set, child 1 is named by the window's text, read anew at each call. Child 0
  // gets the program's name unless that is empty. Every other child, and child 1 without
  // announces, is left to the system.
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    if (IsAnnouncement(child)) return Text(WindowText(), name);
    if (IsSelf(child) && !answer_.name.empty()) return Text(answer_.name, name);
    return system_->get_accName(child, name);
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    if (IsAnnouncement(child)) {
      *role = Number(ROLE_SYSTEM_STATICTEXT);
      return S_OK;
    }
    // Role and name are replaced independently: an answer with a name but role 0 keeps the
    // system's role.
    if (IsSelf(child) && answer_.role != 0) {
      *role = Number(answer_.role);
      return S_OK;
    }
    return system_->get_accRole(child, role);
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    if (!IsAnnouncement(child)) return system_->get_accState(child, state);
    *state = Number(STATE_SYSTEM_READONLY);
    return S_OK;
  }
  // The announcement's text is already its name, so it has no value; the description, help,
  // shortcut and default action below are absent in the same way.
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
    return IsAnnouncement(child) ? None(value) : system_->get_accValue(child, value);
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
    return IsAnnouncement(child) ? None(description)
                                 : system_->get_accDescription(child, description);
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
    return IsAnnouncement(child) ? None(help) : system_->get_accHelp(child, help);
  }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override {
    // Both results are set for the announcement, the topic to 0 and the file to null, so that the
    // client reads nothing uninitialised.
    if (!IsAnnouncement(child)) return system_->get_accHelpTopic(file, child, topic);
    *topic = 0;
    return None(file);
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
    return IsAnnouncement(child) ? None(shortcut)
                                 : system_->get_accKeyboardShortcut(child, shortcut);
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
    return IsAnnouncement(child) ? None(action) : system_->get_accDefaultAction(child, action);
  }
  // The announcement is a simple element: the window's object answers for it.
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
    if (!IsAnnouncement(child)) return system_->get_accChild(child, object);
    *object = nullptr;
    // S_FALSE with a null object tells the client to go on asking this object, with the child's
    // number.
    return S_FALSE;
  }
  // It is shown where the window is.
  HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                        VARIANT child) override {
    // The announcement's number means nothing of the kind to the system's object, so it is
    // exchanged for the window's own before the call.
    return system_->accLocation(left, top, width, height,
                                IsAnnouncement(child) ? Number(CHILDID_SELF) : child);
  }
  HRESULT STDMETHODCALLTYPE accSelect(long how, VARIANT child) override {
    // The announcement can be neither selected, pressed nor renamed. The refusal keeps such a call
    // from reaching the system's object under a child number that is not its own.
    return IsAnnouncement(child) ? DISP_E_MEMBERNOTFOUND : system_->accSelect(how, child);
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
    return IsAnnouncement(child) ? DISP_E_MEMBERNOTFOUND : system_->accDoDefaultAction(child);
  }
  HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
    if (!IsAnnouncement(start)) return system_->accNavigate(direction, start, end);
    // Only the type is written, as the VARIANT is purely a result and may hold anything before.
    // Empty with S_FALSE means that nothing lies in that direction.
    end->vt = VT_EMPTY;
    return S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
    return IsAnnouncement(child) ? DISP_E_MEMBERNOTFOUND : system_->put_accName(child, name);
  }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
    return IsAnnouncement(child) ? DISP_E_MEMBERNOTFOUND : system_->put_accValue(child, value);
  }

  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
    return system_->get_accParent(parent);
  }
  HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
    return system_->get_accChildCount(count);
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override {
    return system_->get_accFocus(focus);
  }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override {
    return system_->get_accSelection(selection);
  }
  HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* found) override {
    return system_->accHitTest(x, y, found);
  }

 private:
  // Private, so that outside code cannot delete the object past its count: Release does so at
  // zero.
  ~AnsweringObject() { system_->Release(); }

  // Where the answer does not announce, 1 is an ordinary child number and is passed on to the
  // system.
  bool IsAnnouncement(const VARIANT& child) const {
    return answer_.announces && child.vt == VT_I4 && child.lVal == kAnnouncement;
  }

  std::wstring WindowText() const {
    // One character more than the length, for the closing null that GetWindowTextW writes; the
    // resize then keeps only what was copied. "Ready" takes a buffer of 6 and ends at length 5; an
    // empty text takes 1 and ends at 0.
    std::wstring text(GetWindowTextLengthW(window_) + 1, L'\0');
    text.resize(GetWindowTextW(window_, text.data(), int(text.size())));
    return text;
  }

  // Gives the client a newly allocated string, which the client must free.
  static HRESULT Text(const std::wstring& text, BSTR* result) {
    *result = System().allocateString(text.c_str());
    return *result != nullptr ? S_OK : E_OUTOFMEMORY;
  }

  static HRESULT None(BSTR* result) {
    *result = nullptr;
    return S_FALSE;
  }

  // The one reference taken over in the constructor, released in the destructor.
  IAccessible* system_;
  HWND window_;
  AccessibleAnswer answer_;
  // Starts at 1 for the creator, who must release it.
  LONG references_ = 1;
};

}  // namespace

LRESULT AnswerScreenReader(HWND window, WPARAM flags, const AccessibleAnswer& answer) {
  const SystemAccessibility& system = System();
  if (system.createStandard == nullptr || system.resultFrom == nullptr ||
      system.allocateString == nullptr || !StartComForScreenReaders())
    return 0;
  IAccessible* standard = nullptr;
  if (FAILED(system.createStandard(window, OBJID_CLIENT, kAccessible,
                                   reinterpret_cast<void**>(&standard))))
    return 0;
  // Without exceptions, as this runs inside a window procedure. Once built, the object owns the
  // reference in standard; if it is not built, that reference is still to be released here.
  auto* object = new (std::nothrow) AnsweringObject(standard, window, answer);
  if (object == nullptr) {
    standard->Release();
    return 0;
  }
  const LRESULT result = system.resultFrom(kAccessible, flags, object);
  // LresultFromObject takes what references it needs for the client, so the creator's is given up
  // whatever the result. After a failure this deletes the object, and the system's object is
  // released with it.
  object->Release();
  // A failure comes back as a negative HRESULT. As 0 it makes WatchedPart go on to the window's
  // own procedure instead of returning an error code as if it were an object.
  return result < 0 ? 0 : result;
}

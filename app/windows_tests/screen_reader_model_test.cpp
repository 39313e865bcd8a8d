// SPDX-License-Identifier: MIT
// What a blind user hears on Windows, going through the program by keyboard. No Windows screen
// reader runs under Wine, so this test is one: a client in another process that receives the
// program's WinEvents as NVDA does (an out-of-context hook), reads each event's object as NVDA
// does (AccessibleObjectFromEvent), and says what NVDA's published rules say of it:
//   - a focus event: the object's name, role, read-only state and value, where the object says
//     it has the focus;
//   - a value change or a name change of the focused object: its new value or name;
//   - a live region's change: the changed object's name, wherever the focus is.
// NVDA also says the window's title on coming to it; this model hears the controls only.
#include <windows.h>

#include <gtest/gtest.h>
#include <oleacc.h>

#include <chrono>
#include <cwchar>
#include <deque>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "vcl/windows/handles.h"

namespace {

using vcl::windows::Utf8;

// The program, named by QUELVAR_PROGRAM.
std::wstring ProgramPath() {
  wchar_t path[MAX_PATH] = {};
  GetEnvironmentVariableW(L"QUELVAR_PROGRAM", path, MAX_PATH);
  return path;
}

// Where an event came from, as NVDA tells one object from another.
struct Source {
  HWND window;
  LONG object;
  LONG child;
  bool operator==(const Source&) const = default;
};

struct Event {
  DWORD kind;
  Source source;
};

// The events, as the hook receives them; read once the hook has returned, as NVDA queues them:
// a client that asks the program about an object pumps its messages meanwhile.
std::deque<Event> received;

void CALLBACK Receive(HWINEVENTHOOK /*hook*/, DWORD kind, HWND window, LONG object, LONG child,
                      DWORD /*thread*/, DWORD /*time*/) {
  received.push_back({kind, {window, object, child}});
}

std::wstring Collapsed(const std::wstring& text) {
  std::wistringstream words(text);
  std::wstring word;
  std::wstring collapsed;
  while (words >> word) collapsed += (collapsed.empty() ? L"" : L" ") + word;
  return collapsed;
}

std::wstring Taken(BSTR text) {
  std::wstring taken = text != nullptr ? text : L"";
  SysFreeString(text);
  return Collapsed(taken);
}

// NVDA's words for the roles met here, in its English.
std::wstring RoleWord(LONG role) {
  switch (role) {
    case ROLE_SYSTEM_TEXT:
      return L"edit";
    case ROLE_SYSTEM_PUSHBUTTON:
      return L"button";
    case ROLE_SYSTEM_COMBOBOX:
      return L"combo box";
    case ROLE_SYSTEM_LIST:
      return L"list";
    case ROLE_SYSTEM_LISTITEM:
      return L"list item";
    case ROLE_SYSTEM_STATICTEXT:
      return L"text";
    default:
      return L"role " + std::to_wstring(role);
  }
}

// An event's object, as AccessibleObjectFromEvent gives it.
class Object {
 public:
  explicit Object(const Source& source)
      : asked_(AccessibleObjectFromEvent(source.window, DWORD(source.object), DWORD(source.child),
                                         &object_, &child_)) {
    if (FAILED(asked_)) object_ = nullptr;
  }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  ~Object() {
    if (object_ != nullptr) object_->Release();
  }

  bool Found() const { return object_ != nullptr; }
  // Where the object cannot be had, what is heard says why, so that the step fails with it.
  std::wstring Name() const {
    if (!Found()) return Unfound();
    BSTR name = nullptr;
    object_->get_accName(child_, &name);
    return Taken(name);
  }
  std::wstring Value() const {
    if (!Found()) return Unfound();
    BSTR value = nullptr;
    object_->get_accValue(child_, &value);
    return Taken(value);
  }
  LONG Role() const {
    return Number([&](VARIANT* role) { return object_->get_accRole(child_, role); });
  }
  LONG State() const {
    return Number([&](VARIANT* state) { return object_->get_accState(child_, state); });
  }

 private:
  template <class Ask>
  static LONG Number(Ask ask) {
    VARIANT number{};
    if (FAILED(ask(&number)) || number.vt != VT_I4) return 0;
    return number.lVal;
  }

  std::wstring Unfound() const {
    wchar_t code[16];
    swprintf(code, 16, L"%08lx", static_cast<unsigned long>(asked_));
    return L"(no object: AccessibleObjectFromEvent failed with " + std::wstring(code) + L")";
  }

  IAccessible* object_ = nullptr;
  VARIANT child_{};
  HRESULT asked_;
};

std::wstring Joined(const std::vector<std::wstring>& parts) {
  std::wstring joined;
  for (const std::wstring& part : parts)
    if (!part.empty()) joined += (joined.empty() ? L"" : L" ") + part;
  return joined;
}

// What NVDA says of each event, and what it takes for the focus.
class Listener {
 public:
  // Reads the events received so far.
  void Read() {
    while (!received.empty()) {
      const Event event = received.front();
      received.pop_front();
      Hear(event);
    }
  }

  std::vector<std::wstring> heard;
  // The values told of boxes without the focus, which NVDA does not say.
  std::vector<std::wstring> changedElsewhere;

 private:
  void Hear(const Event& event) {
    switch (event.kind) {
      case EVENT_OBJECT_FOCUS:
        Focused(event.source);
        break;
      case EVENT_OBJECT_VALUECHANGE:
        if (event.source == focus_)
          Say(Object(event.source).Value());
        else if (IsBoxField(event.source))
          changedElsewhere.push_back(Object(event.source).Value());
        break;
      case EVENT_OBJECT_NAMECHANGE:
        if (event.source == focus_) Say(Object(event.source).Name());
        break;
      case EVENT_OBJECT_LIVEREGIONCHANGED:
        Say(Object(event.source).Name());
        break;
      default:
        break;
    }
  }

  // A combo box's edit field, whose value is the box's text. (Wine 10's lists also tell their
  // scroll bars' values, which are not the boxes'.)
  static bool IsBoxField(const Source& source) {
    wchar_t name[16] = {};
    GetClassNameW(GetParent(source.window), name, 16);
    return source.object == OBJID_CLIENT && std::wstring(name) == L"ComboBox";
  }

  void Focused(const Source& source) {
    const Object object(source);
    if (!object.Found()) {
      Say(object.Name());
      return;
    }
    if ((object.State() & STATE_SYSTEM_FOCUSED) == 0) return;
    focus_ = source;
    const bool readOnly = (object.State() & STATE_SYSTEM_READONLY) != 0;
    Say(Joined(
        {object.Name(), RoleWord(object.Role()), readOnly ? L"read only" : L"", object.Value()}));
  }

  void Say(const std::wstring& text) {
    if (!text.empty()) heard.push_back(text);
  }

  Source focus_{};
};

// A key the user presses, with Shift held or not.
struct Key {
  WORD key;
  bool shift = false;
};

const Key kTab{VK_TAB};
const Key kBackTab{VK_TAB, true};
const Key kDown{VK_DOWN};
const Key kUp{VK_UP};
const Key kSpace{VK_SPACE};

void Press(const Key& key) {
  std::vector<INPUT> inputs;
  const auto add = [&](WORD virtualKey, DWORD flags) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    input.ki.wScan = WORD(MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = flags;
    inputs.push_back(input);
  };
  if (key.shift) add(VK_SHIFT, 0);
  add(key.key, 0);
  add(key.key, KEYEVENTF_KEYUP);
  if (key.shift) add(VK_SHIFT, KEYEVENTF_KEYUP);
  SendInput(UINT(inputs.size()), inputs.data(), sizeof(INPUT));
}

// What the user does, one key at a time (none at the start), and what they hear, in this order
// and nothing else; and whether the code box then shows what was heard, the answer.
struct Step {
  const char* step;
  std::optional<Key> key;
  std::vector<std::wstring> hears;
  bool answers = false;
};

// The directory's first counties and the first towns of 臺北市, with their codes, as the
// directory's published list has them: 臺北市, 基隆市; 中正區 100, 大同區 103, 中山區 104.
const std::vector<Step> kSteps = {
    {"start: the focus in the county box", {}, {L"縣市 edit 請選擇縣市"}},
    {"Tab to the town box", kTab, {L"鄉鎮市區 edit 請選擇城鎮"}},
    {"Tab to the code box", kTab, {L"郵遞區號 edit read only 郵遞區號"}},
    {"Tab to 確定", kTab, {L"確定 button"}},
    {"Space on 確定 with nothing chosen", kSpace, {L"輸入資料不足"}, true},
    {"Shift+Tab back to the code box", kBackTab, {L"郵遞區號 edit read only 輸入資料不足"}},
    {"Shift+Tab to the town box", kBackTab, {L"鄉鎮市區 edit 請選擇城鎮"}},
    {"Shift+Tab to the county box", kBackTab, {L"縣市 edit 請選擇縣市"}},
    {"Down in the closed county box", kDown, {L"臺北市"}},
    {"Down again", kDown, {L"基隆市"}},
    {"Up", kUp, {L"臺北市"}},
    {"Tab to the town box", kTab, {L"鄉鎮市區 edit 請選擇城鎮"}},
    {"Down in the closed town box", kDown, {L"中正區"}},
    {"Tab to the code box", kTab, {L"郵遞區號 edit read only 選取資料中"}},
    {"Tab to 確定", kTab, {L"確定 button"}},
    {"Space on 確定 (臺北市, 中正區)", kSpace, {L"100"}, true},
    {"Space on 確定 again", kSpace, {L"100"}, true},
    {"Shift+Tab back to the code box", kBackTab, {L"郵遞區號 edit read only 100"}},
    {"Shift+Tab to the town box", kBackTab, {L"鄉鎮市區 edit 中正區"}},
    {"Down to 大同區", kDown, {L"大同區"}},
    {"Down to 中山區", kDown, {L"中山區"}},
    {"Tab to the code box", kTab, {L"郵遞區號 edit read only 選取資料中"}},
    {"Tab to 確定", kTab, {L"確定 button"}},
    {"Space on 確定 (臺北市, 中山區)", kSpace, {L"104"}, true},
};

constexpr auto kCap = std::chrono::seconds(30);

class ScreenReaderModelTest : public testing::Test {
 protected:
  void SetUp() override {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    std::wstring command = L"\"" + ProgramPath() + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    ASSERT_TRUE(CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED,
                               nullptr, nullptr, &startup, &program_))
        << "could not start " << Utf8(ProgramPath());
    // Hooked before the program runs, so that its first focus is heard.
    hook_ = SetWinEventHook(EVENT_MIN, EVENT_MAX, nullptr, Receive, program_.dwProcessId, 0,
                            WINEVENT_OUTOFCONTEXT);
    ASSERT_NE(hook_, nullptr);
    ResumeThread(program_.hThread);
  }

  void TearDown() override {
    if (hook_ != nullptr) UnhookWinEvent(hook_);
    if (program_.hProcess == nullptr) return;
    if (const HWND form = FindForm()) PostMessageW(form, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(program_.hProcess, 30000) != WAIT_OBJECT_0)
      TerminateProcess(program_.hProcess, 1);
    CloseHandle(program_.hThread);
    CloseHandle(program_.hProcess);
    CoUninitialize();
  }

  HWND FindForm() const {
    struct Search {
      DWORD process;
      HWND found;
    } search{program_.dwProcessId, nullptr};
    EnumWindows(
        [](HWND window, LPARAM context) -> BOOL {
          auto& searched = *reinterpret_cast<Search*>(context);
          DWORD process = 0;
          GetWindowThreadProcessId(window, &process);
          if (process != searched.process) return TRUE;
          wchar_t name[16] = {};
          GetClassNameW(window, name, 16);
          if (std::wstring(name) != L"TForm") return TRUE;
          searched.found = window;
          return FALSE;
        },
        LPARAM(&search));
    return search.found;
  }

  // Handles messages, reading each event, until `count` utterances are heard or the cap passes;
  // then until the program has nothing left to do and every event it raised is read.
  void ListenFor(std::size_t count) {
    const auto end = std::chrono::steady_clock::now() + kCap;
    while (listener_.heard.size() < count && std::chrono::steady_clock::now() < end) Pump(50);
    WaitForInputIdle(program_.hProcess, 5000);
    Pump(0);
  }

  void Pump(DWORD milliseconds) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, milliseconds, QS_ALLINPUT);
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    listener_.Read();
  }

  // The program's window that has the keyboard focus, and the text it shows.
  HWND ProgramFocus() const {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    GetGUIThreadInfo(program_.dwThreadId, &info);
    return info.hwndFocus;
  }

  PROCESS_INFORMATION program_{};
  HWINEVENTHOOK hook_ = nullptr;
  Listener listener_;
};

std::wstring TextOf(HWND window) {
  wchar_t text[256] = {};
  DWORD_PTR length = 0;
  SendMessageTimeoutW(window, WM_GETTEXT, 256, LPARAM(text), SMTO_ABORTIFHUNG, 10000, &length);
  return text;
}

std::string Listed(const std::vector<std::wstring>& texts) {
  std::string listed;
  for (const std::wstring& text : texts) listed += "\n  \"" + Utf8(text) + "\"";
  return texts.empty() ? " nothing" : listed;
}

TEST_F(ScreenReaderModelTest, NvdaSaysWhatEachStepMeans) {
  for (const Step& step : kSteps) {
    SCOPED_TRACE(step.step);
    listener_.heard.clear();
    listener_.changedElsewhere.clear();
    const HWND before = ProgramFocus();
    if (step.key) Press(*step.key);
    ListenFor(step.hears.size());
    EXPECT_EQ(listener_.heard, step.hears)
        << "expected to hear:" << Listed(step.hears) << "\nheard:" << Listed(listener_.heard);
    // The program's own changes, such as the town box refilled for a county, are no news.
    EXPECT_EQ(listener_.changedElsewhere, std::vector<std::wstring>{})
        << "told as new values of boxes without the focus:" << Listed(listener_.changedElsewhere);
    if (step.answers) {
      // Heard where the focus stays, and what the code box shows is what was heard.
      EXPECT_EQ(ProgramFocus(), before) << "the focus moved";
      const HWND codeBox = FindWindowExW(FindForm(), nullptr, L"Edit", nullptr);
      EXPECT_EQ(Collapsed(TextOf(codeBox)), step.hears.back()) << "the code box shows otherwise";
    }
  }
}

}  // namespace

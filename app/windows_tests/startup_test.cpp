// SPDX-License-Identifier: MIT
// The program's start and end: the exit code after the window is closed each way a user closes
// it, and after the window could not be made.
#include <gtest/gtest.h>

#include <new>
#include <string>
#include <vector>

#include "Unit1.h"
#include "broken_form.h"
#include "input.h"
#include "startup.h"
#include "vcl/windows/handles.h"

using vcl::windows::HandleOf;

namespace {

using Close = void (*)();
// A thread timer's callback takes no argument of the test's own, so the test leaves its way of
// closing here before it sets the timer.
Close closeWay = nullptr;

// Sends the user's input once the message loop runs and the window has reached the screen.
void CALLBACK CloseOnce(HWND, UINT, UINT_PTR timer, DWORD) {
  // A timer repeats until killed; stopped first, it cannot fire again and close twice while the
  // lines below handle messages.
  KillTimer(nullptr, timer);
  input::Settle();
  closeWay();
}

void ClickExit() { input::Click(*Form1->Button2); }

struct CloseCase {
  std::string name;
  Close close;
};

void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.name; }

class ClosingTest : public testing::TestWithParam<CloseCase> {};

TEST_P(ClosingTest, EndsTheProgramWithCodeZero) {
  std::vector<std::string> errors;
  Application->SetErrorBox(
      [&errors](const std::string&, const std::string& message) { errors.push_back(message); });
  closeWay = GetParam().close;
  // Set before Start, which returns only after the window closes; with no window given, the system
  // picks the timer's id and hands it to CloseOnce.
  SetTimer(nullptr, 0, 200, CloseOnce);
  EXPECT_EQ(Start(Form1), 0);
  EXPECT_EQ(errors, std::vector<std::string>{});
  // The box's function holds a reference to the local errors, so it must go before they do.
  Application->SetErrorBox(nullptr);
}

void PressSpaceOnExit() {
  // Space presses whichever button has the focus.
  SetFocus(HandleOf(*Form1->Button2));
  input::Press(VK_SPACE);
}

void PressAltF4() { input::Press(VK_F4, {VK_MENU}); }

INSTANTIATE_TEST_SUITE_P(Ways, ClosingTest,
                         testing::Values(CloseCase{"ExitButton", ClickExit},
                                         CloseCase{"ExitButtonBySpace", PressSpaceOnExit},
                                         CloseCase{"CloseBoxByAltF4", PressAltF4}),
                         [](const testing::TestParamInfo<CloseCase>& info) {
                           // Becomes the end of the test's name, as in
                           // Ways/ClosingTest.EndsTheProgramWithCodeZero/ExitButton, so GoogleTest
                           // needs it unique and without spaces.
                           return info.param.name;
                         });

template <class Failure>
std::vector<std::string> StartBroken(int& exitCode) {
  std::vector<std::string> shown;
  Application->SetErrorBox([&shown](const std::string& caption, const std::string& message) {
    // Caption and message join in one string, so a single comparison checks both, and an extra
    // message fails it too.
    shown.push_back("[" + caption + "] " + message);
  });
  BrokenForm<Failure>* form = nullptr;
  exitCode = Start(form);
  Application->SetErrorBox(nullptr);
  return shown;
}

TEST(StartupTest, FailedStartShowsTheErrorAndExitsWithCodeOne) {
  int exitCode = 0;
  EXPECT_EQ(StartBroken<NoDescription>(exitCode),
            std::vector<std::string>{"[window_tests] Unable to create the window"});
  EXPECT_EQ(exitCode, 1);
  EXPECT_EQ(StartBroken<std::bad_alloc>(exitCode),
            std::vector<std::string>{"[window_tests] std::bad_alloc"});
  EXPECT_EQ(exitCode, 1);
}

}  // namespace

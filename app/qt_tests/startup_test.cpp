// SPDX-License-Identifier: MIT
// The program's start and end, each in a process of its own: the exit code after the window is
// closed, and after the window could not be made.
#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "Unit1.h"
#include "broken_form.h"
#include "startup.h"
#include "vcl/qt/widgets.h"

namespace {

// Shows the error box's text on stderr instead, where the test can read it.
void ReportErrorsOnStderr() {
  Application->SetErrorBox([](const std::string& caption, const std::string& message) {
    const bool windowShown = Form1 != nullptr && vcl::qt::WidgetOf(*Form1).isVisible();
    std::fprintf(stderr, "[%s] %s%s\n", caption.c_str(), message.c_str(),
                 windowShown ? " (window shown)" : "");
  });
}

// Runs `close` once the window is up, then the program to its end; exits with its exit code.
template <class Close>
[[noreturn]] void RunAndClose(Close close) {
  ReportErrorsOnStderr();
  QTimer::singleShot(0, [close] {
    if (!QTest::qWaitForWindowExposed(&vcl::qt::WidgetOf(*Form1))) std::_Exit(99);
    close(*Form1);
  });
  const int code = Start(Form1);
  std::exit(code);
}

TEST(StartupTest, ExitButtonEndsTheProgramWithCodeZero) {
  EXPECT_EXIT(RunAndClose([](TForm1& f) {
                QTest::mouseClick(&vcl::qt::WidgetOf(*f.Button2), Qt::LeftButton);
              }),
              testing::ExitedWithCode(0), "");
}

TEST(StartupTest, CloseBoxEndsTheProgramWithCodeZero) {
  EXPECT_EXIT(RunAndClose([](TForm1& f) { vcl::qt::WidgetOf(f).windowHandle()->close(); }),
              testing::ExitedWithCode(0), "");
}

TEST(StartupTest, ExitButtonByKeyboardEndsTheProgramWithCodeZero) {
  EXPECT_EXIT(RunAndClose([](TForm1& f) {
                QPushButton& exit = vcl::qt::WidgetOf(*f.Button2);
                exit.setFocus();
                QTest::keyClick(&exit, Qt::Key_Space);
              }),
              testing::ExitedWithCode(0), "");
}

template <class Failure>
void StartBrokenForm() {
  ReportErrorsOnStderr();
  BrokenForm<Failure>* form = nullptr;
  std::exit(Start(form));
}

TEST(StartupTest, FailedStartShowsTheErrorShowsNoWindowAndExitsWithCodeOne) {
  EXPECT_EXIT(StartBrokenForm<NoDescription>(), testing::ExitedWithCode(1),
              "\\] Unable to create the window\n");
  EXPECT_EXIT(StartBrokenForm<std::bad_alloc>(), testing::ExitedWithCode(1),
              "\\] std::bad_alloc\n");
}

}  // namespace

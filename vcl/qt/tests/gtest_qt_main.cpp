// SPDX-License-Identifier: MIT
// Test entry point for tests that drive widgets: the application object is started before the
// tests run, except when they are only listed.
#include <gtest/gtest.h>

#include "vcl/forms.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // Death tests run in a fresh process: forking one with Qt's threads running is unsafe.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  if (!GTEST_FLAG_GET(list_tests)) Application->Initialize();
  const int result = RUN_ALL_TESTS();
  Application->Shutdown();
  return result;
}

// SPDX-License-Identifier: MIT
// The system's combo box's own quirks: a list that refuses an item.
#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>
#include <gtest/gtest.h>

#include "test_form.h"
#include "vcl/stdctrls.h"

namespace {

// The list refuses an item as the system does when it runs out of room.
LRESULT CALLBACK Refusing(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                          DWORD_PTR) {
  if (message == CB_ADDSTRING) return CB_ERRSPACE;
  return DefSubclassProc(window, message, wParam, lParam);
}

TEST(WindowsComboBoxTest, RefusedItemFailsWithUnableToInsertALine) {
  TestForm form;
  TComboBox* box = form.Create<TComboBox>();
  SetWindowSubclass(box->Handle(), Refusing, 1, 0);
  try {
    box->Items.Add("臺北市");
    ADD_FAILURE() << "no failure";
  } catch (const Exception& failure) {
    EXPECT_STREQ(failure.what(), "Unable to insert a line");
  }
  RemoveWindowSubclass(box->Handle(), Refusing, 1);
}

}  // namespace

// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

#include <string>

// What a screen reader gets when it asks one of a control's windows about itself (WM_GETOBJECT
// for OBJID_CLIENT): the system's own object for the window, named as the program names the
// control, which every client reads, unlike the system's annotations under Wine.
struct AccessibleAnswer {
  std::wstring name;  // empty for the system's
  LONG role = 0;      // 0 for the system's
  // The window's text is also told as a child of its own (kAnnouncement), which screen readers
  // read as a live region's change by its name: the name of the window itself says what it is.
  bool announces = false;
};

// The child of an announcing window whose name is the window's text.
constexpr LONG kAnnouncement = 1;

// The result of WM_GETOBJECT for the window, or 0 where the system's accessibility cannot be
// loaded, which leaves the window to the system's own object.
LRESULT AnswerScreenReader(HWND window, WPARAM flags, const AccessibleAnswer& answer);

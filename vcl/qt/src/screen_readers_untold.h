// SPDX-License-Identifier: MIT
#pragma once

class QAccessibleEvent;

// Keeps from screen readers, while it lives, what the program's controls tell them.
class ScreenReadersUntold {
 public:
  ScreenReadersUntold();
  ~ScreenReadersUntold();
  ScreenReadersUntold(const ScreenReadersUntold&) = delete;
  ScreenReadersUntold& operator=(const ScreenReadersUntold&) = delete;

 private:
  void (*told_)(QAccessibleEvent*);
};

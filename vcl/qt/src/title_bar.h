// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

class QLabel;

namespace vcl::qt {

// Whether the window system leaves a window's title bar to the program: a Wayland compositor
// without server-side decorations (GNOME's, weston's). Qt would draw its own there, with a
// maximise box whatever the window allows, and its caption cut short.
bool TitleBarIsTheProgramsOwn();

// The title bar of a window that draws its own: its icon, which opens the system menu, its
// caption, whole where the width allows, and the minimise and close boxes, drawn to show whether
// the window is active. Dragging it moves the window.
class TitleBar : public QWidget {
 public:
  explicit TitleBar(QWidget& window);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Shows the window's caption, cut only where it does not fit.
  void ShowCaption();
  // Shows whether the window is active.
  void ShowActivity();
  void OpenSystemMenu(QPoint where);

  QWidget& window_;
  QLabel* caption_;
};

}  // namespace vcl::qt

// SPDX-License-Identifier: MIT
// The least a Qt Widgets program can do to show what the program shows: an empty window of the
// same size whose paint event draws the same texts in the same faces, with no controls. It says
// "exposed" on stdout once its window is on screen and painted. Built with QUELVAR_FORM it shows
// the program's own window instead, started the way the program starts it.
#include <QApplication>
#include <QFont>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>

#ifdef QUELVAR_FORM
#include "Unit1.h"
#include "vcl/qt/widgets.h"
#endif

namespace {

void SayWhenExposed(QWidget* window) {
  QTimer::singleShot(0, [window] {
    while (window->windowHandle() == nullptr || !window->windowHandle()->isExposed())
      QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    window->repaint();
    std::puts("exposed");
    std::fflush(stdout);
  });
}

#ifndef QUELVAR_FORM
QFont Face(const QStringList& families, int pixels, bool underline = false) {
  QFont font;
  font.setFamilies(families);
  font.setPixelSize(pixels);
  font.setUnderline(underline);
  return font;
}

class TextsWindow : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    const QStringList sans = {"DejaVu Sans", "AR PL UMing TW"};
    QPainter painter(this);
    painter.setFont(Face(sans, 13));
    painter.drawText(QRect(5, 5, 100, 24), Qt::AlignVCenter, "請選擇縣市");
    painter.drawText(QRect(117, 5, 100, 24), Qt::AlignVCenter, "請選擇城鎮");
    painter.drawText(QRect(5, 36, 100, 24), Qt::AlignVCenter, "      郵遞區號");
    painter.setFont(Face({"AR PL UMing TW"}, 12));
    painter.drawText(QRect(117, 36, 44, 24), Qt::AlignCenter, "確定");
    painter.setFont(Face(sans, 11));
    painter.drawText(QRect(168, 36, 44, 24), Qt::AlignCenter, "結束");
    painter.setFont(Face({"Liberation Serif"}, 9, true));
    painter.drawText(QRect(128, 63, 85, 11), 0, "This is only for R.O.C. ");
  }
};
#endif

}  // namespace

int main(int argc, char** argv) {
#ifdef QUELVAR_FORM
  (void)argc;
  (void)argv;
  Application->Initialize();
  Application->CreateForm(Form1);
  SayWhenExposed(&vcl::qt::WidgetOf(*Form1));
  Application->Run();
  Application->Shutdown();
  return 0;
#else
  QApplication app(argc, argv);
  TextsWindow window;
  window.setFixedSize(221, 76);
  window.show();
  SayWhenExposed(&window);
  return QApplication::exec();
#endif
}

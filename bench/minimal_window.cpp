// SPDX-License-Identifier: MIT
// The window as a Qt developer would write it by hand for the same job: the same widgets, texts,
// places, faces and heights, the program's icon and the 26 counties in the county box, with no
// form layer, no window description, no text-height scaling and no accessibility work. It says
// "exposed" on stdout once its window is on screen and painted. Built with QUELVAR_FORM it shows
// the program's own window instead, started the way the program starts it.
#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>

#ifdef QUELVAR_FORM
#include "Unit1.h"
#include "vcl/qt/widgets.h"
#else
#include "postal/directory.h"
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
  QApplication::setWindowIcon(QIcon(":/MAINICON"));
  QWidget window;
  window.setWindowTitle("Quelvar v1.0");
  const QStringList sans = {"DejaVu Sans", "AR PL UMing TW"};
  window.setFont(Face(sans, 11));
  window.setFixedSize(221, 76);
  window.move(325, 143);

  auto* label = new QLabel("This is only for R.O.C. ", &window);
  label->setFont(Face({"Liberation Serif", "AR PL UMing TW"}, 9, true));
  QPalette navy = label->palette();
  navy.setColor(QPalette::WindowText, QColor(0, 0, 128));
  label->setPalette(navy);
  label->move(128, 63);
  auto* counties = new QComboBox(&window);
  counties->setEditable(true);
  counties->setFont(Face(sans, 13));
  counties->setGeometry(5, 5, 100, 24);
  for (const postal::CountyRecord& county : postal::PostalDirectory())
    counties->addItem(QString::fromUtf8(county.name));
  counties->setEditText("請選擇縣市");
  auto* towns = new QComboBox(&window);
  towns->setEditable(true);
  towns->setFont(Face(sans, 13));
  towns->setGeometry(117, 5, 100, 24);
  towns->setEditText("請選擇城鎮");
  auto* code = new QLineEdit("      郵遞區號", &window);
  code->setReadOnly(true);
  code->setFont(Face(sans, 13));
  code->setGeometry(5, 36, 100, 24);
  auto* look = new QPushButton("確定", &window);
  look->setFont(Face({"AR PL UMing TW"}, 12));
  look->setGeometry(117, 36, 44, 24);
  auto* quit = new QPushButton("結束", &window);
  quit->setGeometry(168, 36, 44, 24);
  QObject::connect(quit, &QPushButton::clicked, &window, &QWidget::close);

  counties->setFocus();
  window.show();
  SayWhenExposed(&window);
  return QApplication::exec();
#endif
}

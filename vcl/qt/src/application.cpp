// SPDX-License-Identifier: MIT
// The application object's platform part: Qt's application, its error box and its event loop.
#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QMessageBox>
#include <QPixmap>
#include <memory>

#include "described_edit_field.h"
#include "held_messages.h"
#include "main_icon.h"
#include "named_box.h"
#include "qt_texts.h"
#include "vcl/qt/widgets.h"

namespace {

TApplication theApplication;
std::unique_ptr<QApplication> platform;

}  // namespace

TApplication* Application = &theApplication;

void TApplication::Initialize() {
  if (QApplication::instance() == nullptr) {
    // The command line is not handed to Qt.
    static int argc = 1;
    static char name[] = "application";
    static char* argv[] = {name, nullptr};
    HoldQtMessages();
    platform = std::make_unique<QApplication>(argc, argv);
    PassHeldQtMessages();
    // The program's own name, as its title, and for the window's class on X11, which Qt takes
    // from argv[0] when it first shows a window.
    QApplication::setApplicationName(
        QFileInfo(QApplication::applicationFilePath()).completeBaseName());
    static QByteArray program = QApplication::applicationName().toLocal8Bit();
    argv[0] = program.data();
  }
  // Wayland desktops find the window's menu entry, and with it its icon and name, by this alone.
  QGuiApplication::setDesktopFileName(QStringLiteral(QUELVAR_DESKTOP_ID));
  QApplication::setWindowIcon(QIcon(QPixmap::fromImage(MainIcon())));
  NameComboBoxesForScreenReaders();
  DescribeEditFieldsForScreenReaders();
  // The main form decides when the program ends, not the last window closed.
  QApplication::setQuitOnLastWindowClosed(false);
}

void TApplication::ShutdownPlatform() { platform.reset(); }

void TApplication::Run() {
  if (mainForm_ == nullptr) return;
  QWidget& window = vcl::qt::WidgetOf(*mainForm_);
  window.show();
  window.activateWindow();
  QApplication::exec();
}

void TApplication::Terminate() { QApplication::quit(); }

void TApplication::ProcessMessages() { QCoreApplication::processEvents(); }

std::string TApplication::Title() const { return QApplication::applicationName().toStdString(); }

void TApplication::ShowErrorBox(const std::string& caption, const std::string& message) {
  if (mainForm_ != nullptr) UseQtTextsOf(vcl::qt::WidgetOf(*mainForm_));
  QMessageBox box(QMessageBox::Critical, QString::fromStdString(caption),
                  QString::fromStdString(message), QMessageBox::Ok);
  box.exec();
}

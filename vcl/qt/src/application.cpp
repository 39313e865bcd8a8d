// SPDX-License-Identifier: MIT
// The application object's platform part: Qt's application, its error box and its event loop.
#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QMessageBox>
#include <QPixmap>
#include <memory>

#include "composition_echoes.h"
#include "described_edit_field.h"
#include "described_form.h"
#include "held_messages.h"
#include "main_icon.h"
#include "named_box.h"
#include "qt_texts.h"
#include "unseen_object.h"
#include "vcl/peers.h"

namespace vcl::qt {

namespace {

class Application : public ApplicationPeer {
 public:
  void Initialize() override;
  void Shutdown() override { platform_.reset(); }
  void Run(FormPeer& mainForm) override;
  void Terminate() override { QApplication::quit(); }
  void ProcessMessages() override { QCoreApplication::processEvents(); }
  std::string Title() const override { return QApplication::applicationName().toStdString(); }
  void ShowErrorBox(const std::string& caption, const std::string& message,
                    FormPeer* owner) override;

 private:
  std::unique_ptr<QApplication> platform_;
};

void Application::Initialize() {
  if (QApplication::instance() == nullptr) {
    // The command line is not handed to Qt.
    static int argc = 1;
    static char name[] = "application";
    static char* argv[] = {name, nullptr};
    HoldQtMessages();
    platform_ = std::make_unique<QApplication>(argc, argv);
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
  DescribeFormsForScreenReaders();
  DescribeUnseenObjectsForScreenReaders();
  DropCompositionEchoes();
  // The main form decides when the program ends, not the last window closed.
  QApplication::setQuitOnLastWindowClosed(false);
}

void Application::Run(FormPeer& mainForm) {
  auto& window = dynamic_cast<QWidget&>(mainForm);
  window.show();
  window.activateWindow();
  QApplication::exec();
}

void Application::ShowErrorBox(const std::string& caption, const std::string& message,
                               FormPeer* owner) {
  if (owner != nullptr) UseQtTextsOf(dynamic_cast<QWidget&>(*owner));
  QMessageBox box(QMessageBox::Critical, QString::fromStdString(caption),
                  QString::fromStdString(message), QMessageBox::Ok);
  box.exec();
}

}  // namespace

}  // namespace vcl::qt

std::unique_ptr<vcl::ApplicationPeer> vcl::MakeApplicationPeer() {
  return std::make_unique<qt::Application>();
}

// SPDX-License-Identifier: MIT
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QIcon>
#include <QImage>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPixmap>
#include <QTranslator>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <utility>
#include <vector>

#include "peers.h"
#include "qt_texts.h"
#include "vcl/qt/widgets.h"

namespace {

TApplication theApplication;
std::unique_ptr<QApplication> platform;

// The class library rounds scaled sizes to the nearest pixel.
int MulDiv(int value, int numerator, int denominator) {
  return (value * numerator + denominator / 2) / denominator;
}

// Local faces for the class library's fonts; Chinese text falls back to the Ming face. Naming
// them directly spares the font matcher a search for faces that are not there.
QStringList LocalFaces(std::string_view name) {
  static const std::map<std::string_view, QStringList> faces = {
      {"MS Sans Serif", {"DejaVu Sans", "AR PL UMing TW"}},
      {"MS Serif", {"Liberation Serif", "AR PL UMing TW"}},
      {"新細明體", {"AR PL UMing TW"}},
  };
  const auto found = faces.find(name);
  return found == faces.end() ? QStringList{QString::fromUtf8(name)} : found->second;
}

// A described font on the widget: its face, height, style and colour. The window text colour is
// the theme's, which the widget has already.
void ApplyFont(QWidget& widget, const TFontDescription& described) {
  QFont font;
  font.setFamilies(LocalFaces(described.Name));
  if (described.Height != 0) font.setPixelSize(vcl::PixelsAt96Dpi(described.Height));
  if (described.Underline) font.setUnderline(true);
  widget.setFont(font);
  if (described.Color == clWindowText) return;
  if ((described.Color & kSystemColor) != 0)
    throw Exception("The window's description names a system colour that only Windows has");
  const QColor color(int(described.Color & 0xFF), int(described.Color >> 8 & 0xFF),
                     int(described.Color >> 16 & 0xFF));
  QPalette palette = widget.palette();
  for (const QPalette::ColorRole role :
       {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
    palette.setColor(role, color);
  widget.setPalette(palette);
}

// Scales the client size, and every control's place, size and font, by numerator/denominator.
void ScaleForm(QWidget& form, int numerator, int denominator) {
  for (QWidget* control : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    const QRect r = control->geometry();
    control->setGeometry(
        MulDiv(r.x(), numerator, denominator), MulDiv(r.y(), numerator, denominator),
        MulDiv(r.width(), numerator, denominator), MulDiv(r.height(), numerator, denominator));
    if (control->font().resolveMask() & QFont::SizeResolved) {
      QFont font = control->font();
      font.setPixelSize(MulDiv(QFontInfo(font).pixelSize(), numerator, denominator));
      control->setFont(font);
    }
  }
  QFont font = form.font();
  font.setPixelSize(MulDiv(QFontInfo(font).pixelSize(), numerator, denominator));
  form.setFont(font);
  form.resize(MulDiv(form.width(), numerator, denominator),
              MulDiv(form.height(), numerator, denominator));
}

// Qt ends the process with an abort when it can start no platform, after lines of its own. While
// the platform starts, its lines are held back: the abort becomes one line and a failed start, and
// otherwise they are let through.
std::vector<std::pair<QtMsgType, QString>> heldMessages;
QtMessageHandler qtMessageHandler = nullptr;

// Why no platform started, in one line. A platform that was found but could not start had no
// display to connect to; any other cause is told in Qt's own words.
QString StartFailure(const QString& fatal) {
  const auto foundButNotStarted = [](const auto& held) {
    return held.second.contains("even though it was found");
  };
  if (std::ranges::any_of(heldMessages, foundButNotStarted))
    return "there is no display to show the window on";
  const QString reason = heldMessages.empty() ? fatal : heldMessages.front().second;
  return reason.section('\n', 0, 0);
}

void HoldMessage(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message) {
  if (type != QtFatalMsg) {
    heldMessages.emplace_back(type, message);
    return;
  }
  const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
  std::fprintf(stderr, "%s: %s\n", qPrintable(program), qPrintable(StartFailure(message)));
  std::_Exit(1);
}

void PassHeldMessages() {
  qInstallMessageHandler(qtMessageHandler);
  for (const auto& [type, message] : std::exchange(heldMessages, {}))
    qt_message_output(type, QMessageLogContext(), message);
}

// The program's icon, as on Windows, is its resource named MAINICON: an XPM image, which is C
// source whose image is the strings quoted in it, a line each. Read here as such: Qt's image
// reader would first look through every image plugin installed.
QImage MainIcon() {
  QFile file(QStringLiteral(":/MAINICON"));
  if (!file.open(QIODevice::ReadOnly)) return {};
  std::vector<QByteArray> lines;
  for (const QByteArray& line : file.readAll().split('\n')) {
    const qsizetype open = line.indexOf('"');
    const qsizetype close = line.lastIndexOf('"');
    if (open >= 0 && close > open) lines.push_back(line.mid(open + 1, close - open - 1));
  }
  // The first line gives the width, the height and the number of colours: one line per colour and
  // one per row follow. Fewer would be read past their end.
  const QList<QByteArray> header =
      lines.empty() ? QList<QByteArray>() : lines[0].simplified().split(' ');
  if (header.size() < 4) return {};
  const qsizetype rows = header[1].toInt();
  const qsizetype colours = header[2].toInt();
  if (rows <= 0 || colours <= 0 || qsizetype(lines.size()) < 1 + colours + rows) return {};
  std::vector<const char*> image;
  image.reserve(lines.size());
  for (const QByteArray& line : lines) image.push_back(line.constData());
  return QImage(image.data());
}

}  // namespace

void UseQtTextsOf(const QWidget& widget) {
  const QWidget& window = *widget.window();
  if (!window.testAttribute(Qt::WA_SetLocale)) return;
  const QString name = "qtbase_" + window.locale().name();
  QCoreApplication* application = QCoreApplication::instance();
  if (application->findChild<QTranslator*>(name, Qt::FindDirectChildrenOnly) != nullptr) return;
  auto* texts = new QTranslator(application);
  texts->setObjectName(name);
  if (texts->load(window.locale(), "qtbase", "_",
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(texts);
}

TApplication* Application = &theApplication;

namespace vcl::qt {

void DescribeWidget(QWidget& widget, const TControlDescription& described) {
  widget.setObjectName(QString::fromUtf8(described.Name));
  widget.setGeometry(described.Left, described.Top, described.Width, described.Height);
  // Set before the widget first measures its text: each change of font would measure it again.
  if (described.Font) ApplyFont(widget, *described.Font);
  widget.setAccessibleName(QString::fromUtf8(described.AccessibleName));
  widget.setAccessibleDescription(QString::fromUtf8(described.AccessibleDescription));
}

void Form::Describe(const TFormDescription& description) {
  setObjectName(QString::fromUtf8(description.Name));
  setWindowTitle(QString::fromUtf8(description.Caption));
  resize(description.ClientWidth, description.ClientHeight);
  ApplyFont(*this, description.Font);
  if (!description.Language.empty()) setLocale(QLocale(QString::fromUtf8(description.Language)));
}

void Form::SetTabOrder(ControlPeer& earlier, ControlPeer& later) {
  setTabOrder(&dynamic_cast<QWidget&>(earlier), &dynamic_cast<QWidget&>(later));
}

void Form::Loaded(const TFormDescription& description) {
  // Designed where a "0" of the form's font was TextHeight pixels high: where it is not, the
  // window and its controls grow or shrink with the text.
  const int measured = QFontMetrics(font()).height();
  if (description.TextHeight > 0 && measured != description.TextHeight)
    ScaleForm(*this, measured, description.TextHeight);

  // The place is in screen pixels; Qt places windows in its own, scaled ones.
  const qreal ratio = devicePixelRatioF();
  move(qRound(description.Left / ratio), qRound(description.Top / ratio));
  if (description.BorderStyle == bsSingle) {
    setFixedSize(size());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
  }
}

void Form::closeEvent(QCloseEvent* event) {
  event->accept();
  FormClosed(owner_);
}

QWidget& WidgetOf(const TForm& form) { return static_cast<Form&>(form.Peer()); }

QWidget& WidgetOf(const TControl& control) { return dynamic_cast<QWidget&>(control.Peer()); }

QComboBox& WidgetOf(const TComboBox& box) { return dynamic_cast<QComboBox&>(box.Peer()); }

QLineEdit& WidgetOf(const TEdit& edit) { return dynamic_cast<QLineEdit&>(edit.Peer()); }

QPushButton& WidgetOf(const TButton& button) { return dynamic_cast<QPushButton&>(button.Peer()); }

QLabel& WidgetOf(const TLabel& label) { return dynamic_cast<QLabel&>(label.Peer()); }

}  // namespace vcl::qt

std::unique_ptr<vcl::FormPeer> vcl::MakePeer(TForm& form) {
  return std::make_unique<qt::Form>(form);
}

void TApplication::Initialize() {
  if (QApplication::instance() == nullptr) {
    // The command line is not handed to Qt.
    static int argc = 1;
    static char name[] = "application";
    static char* argv[] = {name, nullptr};
    qtMessageHandler = qInstallMessageHandler(HoldMessage);
    platform = std::make_unique<QApplication>(argc, argv);
    PassHeldMessages();
    // The program's own name, as its title, and for the window's class on X11, which Qt takes
    // from argv[0] when it first shows a window.
    QApplication::setApplicationName(
        QFileInfo(QApplication::applicationFilePath()).completeBaseName());
    static QByteArray program = QApplication::applicationName().toLocal8Bit();
    argv[0] = program.data();
  }
  QApplication::setWindowIcon(QIcon(QPixmap::fromImage(MainIcon())));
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

// SPDX-License-Identifier: MIT
#include "vcl/forms.h"

#include <QChildEvent>
#include <QCloseEvent>
#include <QDynamicPropertyChangeEvent>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QIcon>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTranslator>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <utility>
#include <vector>

namespace {

TApplication theApplication;
std::unique_ptr<QApplication> platform;

// What the description says in the class library's terms, as dynamic properties.
constexpr char kLeft[] = "left";
constexpr char kTop[] = "top";
constexpr char kBorderStyle[] = "borderStyle";
constexpr char kTextHeight[] = "textHeight";
constexpr char kFontHeight[] = "fontHeight";
constexpr char kFontColor[] = "fontColor";

// The class library rounds scaled sizes to the nearest pixel.
int MulDiv(int value, int numerator, int denominator) {
  return (value * numerator + denominator / 2) / denominator;
}

// Local faces for the class library's fonts; Chinese text falls back to the Ming face. Naming
// them directly spares the font matcher a search for faces that are not there.
QStringList LocalFaces(const QStringList& families) {
  static const std::map<QString, QStringList> faces = {
      {"MS Sans Serif", {"DejaVu Sans", "AR PL UMing TW"}},
      {"MS Serif", {"Liberation Serif", "AR PL UMing TW"}},
      {"新細明體", {"AR PL UMing TW"}},
  };
  QStringList local;
  for (const QString& family : families) {
    const auto found = faces.find(family);
    local += found == faces.end() ? QStringList{family} : found->second;
  }
  return local;
}

// A font's height or colour from the description. A negative height is the character height in
// pixels; a positive one is in points.
void ApplyFontProperty(QWidget& widget, const QByteArray& name) {
  const QVariant value = widget.property(name);
  if (name == kFontHeight) {
    QFont font = widget.font();
    font.setFamilies(LocalFaces(font.families()));
    if (value.toInt() < 0)
      font.setPixelSize(-value.toInt());
    else
      font.setPointSize(value.toInt());
    widget.setFont(font);
  } else if (name == kFontColor) {
    QPalette palette = widget.palette();
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
      palette.setColor(role, value.value<QColor>());
    widget.setPalette(palette);
  }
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

// Qt's own texts in the form (the edit fields' menu) read in the form's language, whatever the
// desktop's. Without Qt's translations at hand they stay in English.
void UseQtTextsIn(QObject& form, const QLocale& language) {
  auto* texts = new QTranslator(&form);
  if (texts->load(language, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(texts);
  else
    delete texts;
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

}  // namespace

TApplication* Application = &theApplication;

TForm::TForm(TComponent* /*Owner*/) : QWidget(nullptr) {}

void TForm::Close() { close(); }

// How the description's settings take effect. uic sets each of the class library's settings as a
// dynamic property of the control right after creating it, before the next control exists. The
// form watches every child it gets, and applies a font setting as soon as it is set, before the
// control first measures its text: each change of font would make it measure again. The form's
// own settings (place, border, text height) wait for Loaded, once every control exists.
bool TForm::event(QEvent* event) {
  if (event->type() == QEvent::ChildAdded) {
    static_cast<QChildEvent*>(event)->child()->installEventFilter(this);
  } else if (event->type() == QEvent::DynamicPropertyChange) {
    ApplyFontProperty(*this, static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName());
  }
  return QWidget::event(event);
}

bool TForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::DynamicPropertyChange && watched->isWidgetType())
    ApplyFontProperty(*static_cast<QWidget*>(watched),
                      static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName());
  return QWidget::eventFilter(watched, event);
}

void TForm::Loaded() {
  // Designed where a "0" of the form's font was textHeight pixels high: where it is not, the
  // window and its controls grow or shrink with the text.
  const int designed = property(kTextHeight).toInt();
  const int measured = QFontMetrics(font()).height();
  if (designed > 0 && measured != designed) ScaleForm(*this, measured, designed);

  // The place is in screen pixels; Qt places windows in its own, scaled ones.
  if (property(kLeft).isValid()) {
    const qreal ratio = devicePixelRatioF();
    move(qRound(property(kLeft).toInt() / ratio), qRound(property(kTop).toInt() / ratio));
  }
  if (testAttribute(Qt::WA_SetLocale)) UseQtTextsIn(*this, locale());
  if (property(kBorderStyle).toString() == "bsSingle") {
    setFixedSize(size());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
  }
}

void TForm::closeEvent(QCloseEvent* event) {
  event->accept();
  if (Application->MainForm() == this) Application->Terminate();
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
  // The program's icon, as on Windows, is its resource named MAINICON.
  QApplication::setWindowIcon(QIcon(":/MAINICON"));
  // The main form decides when the program ends, not the last window closed.
  QApplication::setQuitOnLastWindowClosed(false);
}

void TApplication::ShutdownPlatform() { platform.reset(); }

void TApplication::Run() {
  if (mainForm_ == nullptr) return;
  mainForm_->show();
  mainForm_->activateWindow();
  QApplication::exec();
}

void TApplication::Terminate() { QApplication::quit(); }

void TApplication::ProcessMessages() { QCoreApplication::processEvents(); }

std::string TApplication::Title() const { return QApplication::applicationName().toStdString(); }

void TApplication::ShowErrorBox(const std::string& caption, const std::string& message) {
  QMessageBox box(QMessageBox::Critical, QString::fromStdString(caption),
                  QString::fromStdString(message), QMessageBox::Ok);
  box.exec();
}

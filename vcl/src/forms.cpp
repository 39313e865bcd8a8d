// SPDX-License-Identifier: MIT
#include "vcl/forms.h"

#include <QCloseEvent>
#include <QFont>
#include <QFontMetrics>
#include <QMessageBox>
#include <filesystem>
#include <system_error>

namespace {

TApplication theApplication;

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

// A negative font height is the character height in pixels; a positive one is in points.
void ApplyFont(QWidget& widget) {
  const QVariant height = widget.property(kFontHeight);
  const QVariant color = widget.property(kFontColor);
  if (height.isValid()) {
    QFont font = widget.font();
    if (height.toInt() < 0)
      font.setPixelSize(-height.toInt());
    else
      font.setPointSize(height.toInt());
    widget.setFont(font);
  }
  if (color.isValid()) {
    QPalette palette = widget.palette();
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
      palette.setColor(role, color.value<QColor>());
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

// The program's name, as its title; the command line itself is not handed to Qt.
std::string ProgramName() {
  std::error_code error;
  const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string("application") : path.filename().string();
}

}  // namespace

TApplication* Application = &theApplication;

TForm::TForm(TComponent* /*Owner*/) : QWidget(nullptr) {}

void TForm::Close() { close(); }

void TForm::Loaded() {
  ApplyFont(*this);
  for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) ApplyFont(*control);

  // Designed where a "0" of the form's font was textHeight pixels high: where it is not, the
  // window and its controls grow or shrink with the text.
  const int designed = property(kTextHeight).toInt();
  const int measured = QFontMetrics(font()).height();
  if (designed > 0 && measured != designed) ScaleForm(*this, measured, designed);

  if (property(kLeft).isValid()) move(property(kLeft).toInt(), property(kTop).toInt());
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
    static std::string name = ProgramName();
    static int argc = 1;
    static char* argv[] = {name.data(), nullptr};
    platform_ = std::make_unique<QApplication>(argc, argv);
  }
  // The main form decides when the program ends, not the last window closed.
  QApplication::setQuitOnLastWindowClosed(false);
  // Local faces for the class library's fonts; Chinese text falls back to the Ming face.
  QFont::insertSubstitutions("MS Sans Serif", {"DejaVu Sans", "AR PL UMing TW"});
  QFont::insertSubstitutions("MS Serif", {"Liberation Serif", "AR PL UMing TW"});
  QFont::insertSubstitution("新細明體", "AR PL UMing TW");
}

void TApplication::Shutdown() {
  mainForm_ = nullptr;
  forms_.clear();
  platform_.reset();
}

void TApplication::Adopt(std::unique_ptr<TForm> form) {
  if (mainForm_ == nullptr) mainForm_ = form.get();
  forms_.push_back(std::move(form));
}

void TApplication::Run() {
  if (mainForm_ == nullptr) return;
  mainForm_->show();
  mainForm_->activateWindow();
  QApplication::exec();
}

void TApplication::Terminate() { QApplication::quit(); }

QString TApplication::Title() const { return QApplication::applicationName(); }

void TApplication::ShowException(const std::exception& failure) {
  const QString message = QString::fromUtf8(failure.what());
  if (errorBox_) return errorBox_(Title(), message);
  QMessageBox box(QMessageBox::Critical, Title(), message, QMessageBox::Ok);
  box.exec();
}

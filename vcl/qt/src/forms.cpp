// SPDX-License-Identifier: MIT
#include <QCloseEvent>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <map>

#include "vcl/qt/widgets.h"
#include "widget_peers.h"

namespace {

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
}  // namespace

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

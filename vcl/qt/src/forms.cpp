// SPDX-License-Identifier: MIT
#include <QCloseEvent>
#include <QFont>
#include <QFontMetrics>
#include <map>

#include "title_bar.h"
#include "vcl/qt/widgets.h"
#include "vcl/readable_color.h"
#include "widget_peers.h"

namespace {

// The Ming face, which draws Chinese on every Linux the program is installed on.
const QString kChineseFace = QStringLiteral("AR PL UMing TW");

// Local faces for the class library's fonts. Naming them directly spares the font matcher a search
// for faces that are not there.
QString LocalFace(std::string_view name) {
  static const std::map<std::string_view, QString> faces = {
      {"MS Sans Serif", QStringLiteral("DejaVu Sans")},
      {"MS Serif", QStringLiteral("Liberation Serif")},
      {"新細明體", kChineseFace},
  };
  const auto found = faces.find(name);
  return found == faces.end() ? QString::fromUtf8(name) : found->second;
}

// The faces a described font draws in, as Windows chooses them: a Big5 font draws everything in a
// Chinese face; the default set has the named face draw what it can and a Chinese face the
// Chinese; an ANSI font is the named face alone.
QStringList FacesOf(const TFontDescription& described) {
  const QString named = LocalFace(described.Name);
  if (described.Charset == TFontCharset::Ansi || named == kChineseFace) return {named};
  if (described.Charset == TFontCharset::ChineseBig5) return {kChineseFace, named};
  return {named, kChineseFace};
}

// A described font at a character height in pixels, in the local faces.
QFont FontOf(const TFontDescription& described, int pixels) {
  QFont font;
  font.setFamilies(FacesOf(described));
  if (pixels > 0) font.setPixelSize(pixels);
  if (described.Underline) font.setUnderline(true);
  return font;
}

// A described font on the widget: its face, height, style and colour. The window text colour is
// the theme's, which the widget has already; a fixed colour stands where it reads on what the
// theme draws behind the widget's text.
void ApplyFont(QWidget& widget, const TFontDescription& described) {
  widget.setFont(FontOf(described, vcl::PixelsAt96Dpi(described.Height)));
  if (described.Color == clWindowText) return;
  if ((described.Color & kSystemColor) != 0)
    throw Exception("The window's description names a system colour that only Windows has");
  QPalette palette = widget.palette();
  const TColor drawn = vcl::ReadableColor(
      described.Color, vcl::qt::PlainColor(palette.color(widget.backgroundRole())),
      vcl::qt::PlainColor(palette.color(widget.foregroundRole())));
  for (const QPalette::ColorRole role :
       {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
    palette.setColor(role, vcl::qt::QtColor(drawn));
  widget.setPalette(palette);
}

// A font of the widget's own at a new character height.
void SetPixels(QWidget& widget, int pixels) {
  if (widget.font().pixelSize() == pixels) return;
  QFont font = widget.font();
  font.setPixelSize(pixels);
  widget.setFont(font);
}

}  // namespace

namespace vcl::qt {

void DescribeWidget(QWidget& widget, const TControlDescription& described) {
  widget.setObjectName(QString::fromUtf8(described.Name));
  // Set before the widget first measures its text: each change of font would measure it again.
  if (described.Font) ApplyFont(widget, *described.Font);
  widget.setAccessibleName(QString::fromUtf8(described.AccessibleName));
}

void Form::Describe(const TFormDescription& description) {
  setObjectName(QString::fromUtf8(description.Name));
  setWindowTitle(QString::fromUtf8(description.Caption));
  ApplyFont(*this, description.Font);
  if (!description.Language.empty()) setLocale(QLocale(QString::fromUtf8(description.Language)));
}

void Form::SetTabOrder(ControlPeer& earlier, ControlPeer& later) {
  setTabOrder(&dynamic_cast<QWidget&>(earlier), &dynamic_cast<QWidget&>(later));
}

void Form::Loaded(const TFormDescription& description) {
  // A fixed window whose title bar is the program's own draws it above its client area.
  if (description.BorderStyle == bsSingle && TitleBarIsTheProgramsOwn())
    titleBar_ = new TitleBar(*this);
  // Qt lays out in pixels of its own, which it scales to the screen itself: to the layer, every
  // screen has the 96 pixels per inch the window was designed for.
  Place(events_.LayoutAt(96));

  // The place is in screen pixels; Qt places windows in its own, scaled ones.
  const qreal ratio = devicePixelRatioF();
  move(qRound(description.Left / ratio), qRound(description.Top / ratio));
  if (description.BorderStyle == bsSingle) {
    setFixedSize(size());
    // Qt's flags for the title bar's boxes are lost on Qt's own title bar, and Qt drops
    // FramelessWindowHint where any of them comes with it.
    if (titleBar_ != nullptr)
      setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    else
      setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                     Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                     Qt::WindowCloseButtonHint);
  }
}

int Form::TextHeight(const TFontDescription& font, int pixels) const {
  return QFontMetrics(FontOf(font, pixels)).height();
}

// A control without a font of its own writes in the form's.
void Form::Place(const FormLayout& layout) {
  const int top = titleBar_ != nullptr ? titleBar_->height() : 0;
  if (titleBar_ != nullptr) titleBar_->setGeometry(0, 0, layout.clientWidth, top);
  resize(layout.clientWidth, top + layout.clientHeight);
  SetPixels(*this, layout.fontPixels);
  for (const ControlPlace& control : layout.controls) {
    auto& widget = dynamic_cast<QWidget&>(*control.peer);
    const Bounds& r = control.bounds;
    widget.setGeometry(r.left, top + r.top, r.width, r.height);
    if (control.ownFont) SetPixels(widget, control.fontPixels);
  }
}

void Form::closeEvent(QCloseEvent* event) {
  event->accept();
  events_.Closed();
}

QWidget& WidgetOf(const TForm& form) { return static_cast<Form&>(form.Peer()); }

QWidget& WidgetOf(const TControl& control) { return dynamic_cast<QWidget&>(control.Peer()); }

QComboBox& WidgetOf(const TComboBox& box) { return dynamic_cast<QComboBox&>(box.Peer()); }

QLineEdit& WidgetOf(const TEdit& edit) { return dynamic_cast<QLineEdit&>(edit.Peer()); }

QPushButton& WidgetOf(const TButton& button) { return dynamic_cast<QPushButton&>(button.Peer()); }

QLabel& WidgetOf(const TLabel& label) { return dynamic_cast<QLabel&>(label.Peer()); }

}  // namespace vcl::qt

std::unique_ptr<vcl::FormPeer> vcl::MakeFormPeer(FormEvents& events) {
  return std::make_unique<qt::Form>(events);
}

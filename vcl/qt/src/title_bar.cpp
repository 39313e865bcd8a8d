// SPDX-License-Identifier: MIT
#include "title_bar.h"

#include <wayland-client.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QToolButton>
#include <QWindow>
#include <algorithm>
#include <cstring>

#include "qt_texts.h"
#include "vcl/qt/widgets.h"
#include "vcl/readable_color.h"

namespace vcl::qt {

namespace {

// Asked of the compositor on a connection of its own: Qt tells nobody what it was offered.
bool CompositorDecorates() {
  wl_display* display = wl_display_connect(nullptr);
  if (display == nullptr) return false;
  bool decorates = false;
  const wl_registry_listener listener = {
      .global =
          [](void* found, wl_registry* /*registry*/, uint32_t /*name*/, const char* interface,
             uint32_t /*version*/) {
            if (std::strcmp(interface, "zxdg_decoration_manager_v1") == 0)
              *static_cast<bool*>(found) = true;
          },
      .global_remove = [](void* /*found*/, wl_registry* /*registry*/, uint32_t /*name*/) {},
  };
  wl_registry* registry = wl_display_get_registry(display);
  wl_registry_add_listener(registry, &listener, &decorates);
  wl_display_roundtrip(display);
  wl_registry_destroy(registry);
  wl_display_disconnect(display);
  return decorates;
}

// Qt's texts for a window's own title bar and its menu, in the window's language.
QString QtText(const char* source) { return QCoreApplication::translate("QMdiSubWindow", source); }

enum class Glyph { Minimize, Close };

// A box of the title bar, its glyph drawn in the caption's colour: the style's own glyphs are
// pictures in one colour, which a dark theme's title bar would hide.
class TitleBox : public QToolButton {
 public:
  TitleBox(QWidget& bar, Glyph glyph) : QToolButton(&bar), glyph_(glyph) {}

  QSize sizeHint() const override {
    const int side = fontMetrics().height();
    return {side + 4, side + 4};
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QToolButton::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal side = std::min(width(), height()) * 0.4;
    painter.setPen(QPen(palette().color(QPalette::ButtonText), std::max(2.0, side / 6)));
    const QRectF glyph(QPointF(width() - side, height() - side) / 2, QSizeF(side, side));
    if (glyph_ == Glyph::Minimize) {
      painter.drawLine(glyph.bottomLeft(), glyph.bottomRight());
    } else {
      painter.drawLine(glyph.topLeft(), glyph.bottomRight());
      painter.drawLine(glyph.bottomLeft(), glyph.topRight());
    }
  }

 private:
  Glyph glyph_;
};

}  // namespace

bool TitleBarIsTheProgramsOwn() {
  static const bool own = QGuiApplication::platformName().startsWith(QLatin1String("wayland")) &&
                          !CompositorDecorates();
  return own;
}

TitleBar::TitleBar(QWidget& window)
    : QWidget(&window), window_(window), caption_(new QLabel(this)) {
  UseQtTextsOf(window);
  // A title bar's font is the desktop's, not the window's.
  setFont(QApplication::font());
  setAutoFillBackground(true);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(2, 1, 2, 1);
  row->setSpacing(2);
  const auto addBox = [row](QToolButton* box, const QString& name) {
    box->setAutoRaise(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->setAccessibleName(QString(name).remove(QLatin1Char('&')));
    box->setToolTip(box->accessibleName());
    row->addWidget(box);
    return box;
  };
  QToolButton* menu = addBox(new QToolButton(this), QtText("Menu"));
  menu->setIcon(window.windowIcon());
  connect(menu, &QToolButton::clicked, this,
          [this, menu] { OpenSystemMenu(menu->mapToGlobal(QPoint(0, menu->height()))); });
  caption_->setMinimumWidth(1);
  row->addWidget(caption_, 1);
  connect(addBox(new TitleBox(*this, Glyph::Minimize), QtText("Minimize")), &QToolButton::clicked,
          &window, &QWidget::showMinimized);
  connect(addBox(new TitleBox(*this, Glyph::Close), QtText("Close")), &QToolButton::clicked,
          &window, &QWidget::close);
  setFixedHeight(sizeHint().height());
  window.installEventFilter(this);
  ShowCaption();
  ShowActivity();
}

// As title bars do, the active window's stands out from the window and its caption is the
// theme's text; an inactive window's is the window's own colour, its caption subdued.
void TitleBar::ShowActivity() {
  const QPalette theme = QApplication::palette();
  const bool active = window_.isActiveWindow();
  const QColor band = theme.color(active ? QPalette::Mid : QPalette::Window);
  const TColor text = PlainColor(theme.color(QPalette::WindowText));
  const QColor caption = QtColor(active ? text : vcl::SubduedColor(text, PlainColor(band)));
  QPalette shown = theme;
  for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Button})
    shown.setColor(role, band);
  for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText})
    shown.setColor(role, caption);
  setPalette(shown);
}

bool TitleBar::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &window_ && event->type() == QEvent::WindowTitleChange) ShowCaption();
  // Only the window hears of its activation; its widgets of a change of their palettes' group.
  if (watched == &window_ && event->type() == QEvent::ActivationChange) ShowActivity();
  return QWidget::eventFilter(watched, event);
}

void TitleBar::ShowCaption() {
  caption_->setText(
      caption_->fontMetrics().elidedText(window_.windowTitle(), Qt::ElideRight, caption_->width()));
}

void TitleBar::OpenSystemMenu(QPoint where) {
  QMenu menu(this);
  menu.addAction(QtText("Mi&nimize"), &window_, &QWidget::showMinimized);
  menu.addSeparator();
  menu.addAction(QtText("&Close"), QKeySequence(Qt::ALT | Qt::Key_F4), &window_, &QWidget::close);
  menu.exec(where);
}

void TitleBar::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton)
    window_.windowHandle()->startSystemMove();
  else if (event->button() == Qt::RightButton)
    OpenSystemMenu(event->globalPosition().toPoint());
}

void TitleBar::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  ShowCaption();
}

void TitleBar::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::FontChange) ShowCaption();
  if (event->type() == QEvent::ApplicationPaletteChange) ShowActivity();
}

}  // namespace vcl::qt

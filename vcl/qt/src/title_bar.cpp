// SPDX-License-Identifier: MIT
#include "title_bar.h"

#include <wayland-client.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QStyle>
#include <QToolButton>
#include <QWindow>
#include <cstring>

#include "qt_texts.h"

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
  setBackgroundRole(QPalette::Mid);
  caption_->setForegroundRole(QPalette::WindowText);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(2, 1, 2, 1);
  row->setSpacing(2);
  const auto addBox = [this, row](QStyle::StandardPixmap icon, const QString& name) {
    auto* box = new QToolButton(this);
    box->setIcon(style()->standardIcon(icon, nullptr, this));
    box->setAutoRaise(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->setAccessibleName(QString(name).remove(QLatin1Char('&')));
    box->setToolTip(box->accessibleName());
    row->addWidget(box);
    return box;
  };
  QToolButton* menu = addBox(QStyle::SP_TitleBarMenuButton, QtText("Menu"));
  menu->setIcon(window.windowIcon());
  connect(menu, &QToolButton::clicked, this,
          [this, menu] { OpenSystemMenu(menu->mapToGlobal(QPoint(0, menu->height()))); });
  caption_->setMinimumWidth(1);
  row->addWidget(caption_, 1);
  connect(addBox(QStyle::SP_TitleBarMinButton, QtText("Minimize")), &QToolButton::clicked, &window,
          &QWidget::showMinimized);
  connect(addBox(QStyle::SP_TitleBarCloseButton, QtText("Close")), &QToolButton::clicked, &window,
          &QWidget::close);
  setFixedHeight(sizeHint().height());
  window.installEventFilter(this);
  ShowCaption();
}

bool TitleBar::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &window_ && event->type() == QEvent::WindowTitleChange) ShowCaption();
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
}

}  // namespace vcl::qt

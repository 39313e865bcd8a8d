// SPDX-License-Identifier: MIT
#include "told_as_notification.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QObject>
#include <QString>
#include <QWidget>

namespace {

// The window's last message, known to screen readers only.
class Notice : public QObject {
 public:
  explicit Notice(QWidget& window) : QObject(&window) { setObjectName(Name()); }
  static QString Name() { return QStringLiteral("Notice"); }

  QString message;
};

class NoticeRead : public QAccessibleObject {
 public:
  explicit NoticeRead(Notice* notice) : QAccessibleObject(notice) {}

  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override { return {}; }
  QString text(QAccessible::Text kind) const override {
    return kind == QAccessible::Name ? static_cast<Notice*>(object())->message : QString();
  }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(object()->parent());
  }
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
  int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
};

QAccessibleInterface* DescribeNotice(const QString& className, QObject* object) {
  if (className != QLatin1String("QObject")) return nullptr;
  auto* notice = dynamic_cast<Notice*>(object);
  return notice != nullptr ? new NoticeRead(notice) : nullptr;
}

}  // namespace

void TellAsNotification(QWidget& window, const QString& message) {
  static const bool described = [] {
    QAccessible::installFactory(DescribeNotice);
    return true;
  }();
  Q_UNUSED(described);
  auto* notice =
      dynamic_cast<Notice*>(window.findChild<QObject*>(Notice::Name(), Qt::FindDirectChildrenOnly));
  if (notice == nullptr) notice = new Notice(window);
  notice->message = message;
  QAccessibleEvent shown(notice, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
}

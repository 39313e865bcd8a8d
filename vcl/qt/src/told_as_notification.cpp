// SPDX-License-Identifier: MIT
#include "told_as_notification.h"

#include <QAccessible>
#include <QObject>
#include <QString>
#include <QWidget>

#include "unseen_object.h"

namespace {

// The window's last message, known to screen readers only.
class Notice : public QObject {
 public:
  using Owner = QWidget;
  explicit Notice(QWidget& window) : QObject(&window) {}
  static QString Name() { return QStringLiteral("Notice"); }

  QString message;
};

// A notification that has appeared: Orca 43 reads its role and name.
class NoticeRead : public UnseenRead {
 public:
  explicit NoticeRead(Notice* notice) : UnseenRead(notice, QAccessible::Notification, true) {}

 protected:
  QString Name() const override { return static_cast<Notice*>(object())->message; }
};

QAccessibleInterface* DescribeNotice(const QString& className, QObject* object) {
  if (className != QLatin1String("QObject")) return nullptr;
  auto* notice = dynamic_cast<Notice*>(object);
  return notice != nullptr ? new NoticeRead(notice) : nullptr;
}

}  // namespace

void TellAsNotification(QWidget& window, const QString& message) {
  [[maybe_unused]] static const bool described =
      (QAccessible::installFactory(DescribeNotice), true);
  Notice& notice = UnseenChildOf<Notice>(window);
  if (notice.message != message) {
    notice.message = message;
    // Told, screen readers that keep names keep the new one.
    QAccessibleEvent renamed(&notice, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
  }
  QAccessibleEvent shown(&notice, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
}

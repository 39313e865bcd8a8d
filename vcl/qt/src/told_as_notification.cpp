// SPDX-License-Identifier: MIT
#include "told_as_notification.h"

#include <QAccessible>
#include <QObject>
#include <QString>
#include <QWidget>

#include "unseen_object.h"

namespace {

// A notification that has appeared: Orca 43 reads its role and name.
class NoticeRead : public UnseenRead {
 public:
  NoticeRead(QObject* notice, const QString& message)
      : UnseenRead(notice, QAccessible::Notification, true), message_(message) {}

 protected:
  QString Name() const override { return message_; }

 private:
  const QString& message_;
};

// The window's last message, known to screen readers only.
class Notice : public UnseenObject {
 public:
  using Owner = QWidget;
  explicit Notice(QWidget& window) : UnseenObject(&window) {}
  static QString Name() { return QStringLiteral("Notice"); }
  QAccessibleInterface* Read() override { return new NoticeRead(this, message); }

  QString message;
};

}  // namespace

void TellAsNotification(QWidget& window, const QString& message) {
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

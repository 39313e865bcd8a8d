// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessible>
#include <QAccessibleObject>
#include <QObject>
#include <QString>

// An object that only screen readers know of, shown nowhere on the screen: a child of the widget
// it belongs to, made on first use and found by its name after.
class UnseenObject : public QObject {
 public:
  using QObject::QObject;
  // What screen readers read of the object, made when one first asks.
  virtual QAccessibleInterface* Read() = 0;
};

// Has screen readers read each unseen object as the object says.
inline void DescribeUnseenObjectsForScreenReaders() {
  QAccessible::installFactory([](const QString& /*className*/, QObject* object) {
    auto* unseen = dynamic_cast<UnseenObject*>(object);
    return unseen != nullptr ? unseen->Read() : nullptr;
  });
}

template <class Unseen>
Unseen& UnseenChildOf(typename Unseen::Owner& owner) {
  if (auto* known = dynamic_cast<Unseen*>(
          owner.template findChild<QObject*>(Unseen::Name(), Qt::FindDirectChildrenOnly)))
    return *known;
  auto* made = new Unseen(owner);
  made->setObjectName(Unseen::Name());
  return *made;
}

// What screen readers read of such an object: a role and a name, under the widget it belongs to,
// with nothing inside. The widget does not count it among its children, so that a review of the
// window never comes to it.
class UnseenRead : public QAccessibleObject {
 public:
  UnseenRead(QObject* unseen, QAccessible::Role role, bool showing)
      : QAccessibleObject(unseen), role_(role), showing_(showing) {}

  QAccessible::Role role() const override { return role_; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.invisible = !showing_;
    return state;
  }
  QString text(QAccessible::Text kind) const override {
    return kind == QAccessible::Name ? Name() : QString();
  }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(object()->parent());
  }
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
  int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }

 protected:
  virtual QString Name() const = 0;

 private:
  QAccessible::Role role_;
  bool showing_;
};

// SPDX-License-Identifier: MIT
#include "named_box.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>

#include "widget_peers.h"

namespace {

// As Qt describes an editable combo box, its dropped list and its edit field as its children,
// but named by its accessible name, with the text it shows as its value.
class NamedComboBox : public QAccessibleWidget {
 public:
  explicit NamedComboBox(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = true;
    state.expandable = true;
    // Asking the box for its list would make the list; until it is made it is not dropped.
    const auto* list = Box().findChild<QAbstractItemView*>();
    state.expanded = list != nullptr && list->isVisible();
    state.collapsed = !state.expanded;
    return state;
  }
  // The box stands in for its edit field, which holds the focus and the caret.
  QAccessibleInterface* focusChild() const override {
    return Box().hasFocus() ? child(1) : nullptr;
  }

  int childCount() const override { return 2; }
  QAccessibleInterface* child(int index) const override {
    if (index == 0) return QAccessible::queryAccessibleInterface(Box().view());
    if (index == 1) return QAccessible::queryAccessibleInterface(Box().lineEdit());
    return nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (child->object() == Box().view()) return 0;
    if (child->object() == Box().lineEdit()) return 1;
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    return Box().lineEdit()->geometry().contains(Box().mapFromGlobal(QPoint(x, y))) ? child(1)
                                                                                    : nullptr;
  }

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Value ||
        (kind == QAccessible::Name && Box().accessibleName().isEmpty()))
      return Box().lineEdit()->text();
    return QAccessibleWidget::text(kind);
  }

  // Opening and closing the list, as a user's click on the box's button would.
  QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
  void doAction(const QString& action) override {
    if (action != showMenuAction() && action != pressAction()) return;
    if (Box().view()->isVisible()) {
      Box().hidePopup();
    } else {
      Box().showPopup();
    }
  }

 private:
  QComboBox& Box() const { return *static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* DescribeBox(const QString& className, QObject* object) {
  if (className != QLatin1String("QComboBox")) return nullptr;
  auto* box = dynamic_cast<vcl::qt::ComboBox*>(object);
  return box != nullptr ? new NamedComboBox(box) : nullptr;
}

}  // namespace

void NameComboBoxesForScreenReaders() { QAccessible::installFactory(DescribeBox); }

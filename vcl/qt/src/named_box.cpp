// SPDX-License-Identifier: MIT
#include "named_box.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>

#include "widget_peers.h"

namespace {

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
// Orca 48 reads an editable box's value from its "valuetext" attribute, else from an edit field
// it knows as an entry, which Qt's is not (no single-line state), else from the box's name. It
// tells a place from "posinset" and "setsize", else the box's place among the window's boxes,
// which means nothing to the user; so the place given is that of the item the box shows, or none
// (0) where it shows no item.
class ValueText : public QAccessibleAttributesInterface {
 public:
  explicit ValueText(const QComboBox& box) : box_(box) {}

  QList<QAccessible::Attribute> attributeKeys() const override {
    return {QAccessible::Attribute::Custom};
  }
  QVariant attributeValue(QAccessible::Attribute key) const override {
    if (key != QAccessible::Attribute::Custom) return {};
    const QString shown = box_.lineEdit()->text();
    const int item = box_.currentIndex();
    const bool showsItem = item >= 0 && box_.itemText(item) == shown;
    return QVariant::fromValue(QHash<QString, QString>{
        {QStringLiteral("valuetext"), shown},
        {QStringLiteral("posinset"), QString::number(showsItem ? item + 1 : 0)},
        {QStringLiteral("setsize"), QString::number(box_.count())}});
  }

 private:
  const QComboBox& box_;
};
#endif

// The text a box shows, to be read where a screen reader reviews the window without entering the
// box (Orca's flat review), which would otherwise read its name. Only read: the box tells where
// the edit field's caret is, but holds no selection, which the edit field tells of; told of one
// here too, Orca 43 would say a selection had gone from the box.
class ShownText : public QAccessibleTextInterface {
 public:
  explicit ShownText(const QComboBox& box) : box_(box) {}

  void selection(int /*index*/, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int /*start*/, int /*end*/) override {}
  void removeSelection(int /*index*/) override {}
  void setSelection(int /*index*/, int /*start*/, int /*end*/) override {}
  int cursorPosition() const override { return Field().cursorPosition(); }
  void setCursorPosition(int /*position*/) override {}
  QString text(int start, int end) const override { return Field().text(start, end); }
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                           int* end) const override {
    return Field().textBeforeOffset(offset, boundary, start, end);
  }
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                          int* end) const override {
    return Field().textAfterOffset(offset, boundary, start, end);
  }
  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                       int* end) const override {
    return Field().textAtOffset(offset, boundary, start, end);
  }
  int characterCount() const override { return Field().characterCount(); }
  QRect characterRect(int offset) const override { return Field().characterRect(offset); }
  int offsetAtPoint(const QPoint& point) const override { return Field().offsetAtPoint(point); }
  void scrollToSubstring(int /*start*/, int /*end*/) override {}
  QString attributes(int offset, int* start, int* end) const override {
    return Field().attributes(offset, start, end);
  }

 private:
  QAccessibleTextInterface& Field() const {
    return *QAccessible::queryAccessibleInterface(box_.lineEdit())->textInterface();
  }

  const QComboBox& box_;
};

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

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return &shownText_;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (type == QAccessible::AttributesInterface) return &valueText_;
#endif
    return QAccessibleWidget::interface_cast(type);
  }

 private:
  QComboBox& Box() const { return *static_cast<QComboBox*>(widget()); }

  ShownText shownText_{Box()};

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  ValueText valueText_{Box()};
#endif
};

QAccessibleInterface* DescribeBox(const QString& className, QObject* object) {
  if (className != QLatin1String("QComboBox")) return nullptr;
  auto* box = dynamic_cast<vcl::qt::ComboBox*>(object);
  return box != nullptr ? new NamedComboBox(box) : nullptr;
}

}  // namespace

void NameComboBoxesForScreenReaders() { QAccessible::installFactory(DescribeBox); }

// Orca 48 in Chinese takes the arrow keys for typing, which it does not echo, and says nothing of
// the edit field's new text; the box's name stays its own. Qt 6.4 has no announcements.
void TellScreenReadersOfPick([[maybe_unused]] QComboBox& box) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  QAccessibleAnnouncementEvent pick(&box, box.lineEdit()->text());
  pick.setPoliteness(QAccessible::AnnouncementPoliteness::Assertive);
  QAccessible::updateAccessibility(&pick);
#endif
}

// SPDX-License-Identifier: MIT
#include "described_edit_field.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QVariant>

#include "text_pieces.h"
#include "unseen_object.h"

namespace {

class BoxNameRead : public UnseenRead {
 public:
  explicit BoxNameRead(QObject* name) : UnseenRead(name, QAccessible::StaticText, false) {}

 protected:
  QString Name() const override {
    return static_cast<QComboBox*>(object()->parent())->accessibleName();
  }
};

// The name of the combo box an edit field is part of, as a label of the field that only screen
// readers know: Orca 43 asks the field for its label or name in "where am I", and takes the
// name of an empty field for the box's text.
class BoxName : public UnseenObject {
 public:
  using Owner = QComboBox;
  explicit BoxName(QComboBox& box) : UnseenObject(&box) {}
  static QString Name() { return QStringLiteral("BoxName"); }
  QAccessibleInterface* Read() override { return new BoxNameRead(this); }
};

// As Qt describes a line edit to screen readers, but with text-attribute ranges that hold their
// offset: Qt 6.4 reports an empty range at every offset, and Orca 43, joining the ranges into
// runs, then reads a field's text without its last character. Its words, sentences and
// characters are found by a search that always ends (text_pieces.h).
class DescribedEditField : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
 public:
  explicit DescribedEditField(QLineEdit* field)
      : QAccessibleWidget(field, QAccessible::EditableText) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface && !Field().isReadOnly())
      return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = Field().isReadOnly();
    state.editable = !Field().isReadOnly();
    state.selectableText = true;
    return state;
  }

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Value) return Field().text();
    return QAccessibleWidget::text(kind);
  }

  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    auto related = QAccessibleWidget::relations(match);
    auto* box = qobject_cast<QComboBox*>(Field().parentWidget());
    if (box != nullptr && (match & QAccessible::Label))
      related.append({QAccessible::queryAccessibleInterface(&UnseenChildOf<BoxName>(*box)),
                      QAccessible::Label});
    return related;
  }

  // Text.
  void selection(int index, int* start, int* end) const override {
    *start = *end = 0;
    if (index != 0 || !Field().hasSelectedText()) return;
    *start = int(Field().selectionStart());
    *end = *start + int(Field().selectionLength());
  }
  int selectionCount() const override { return Field().hasSelectedText() ? 1 : 0; }
  void addSelection(int start, int end) override { setSelection(0, start, end); }
  void removeSelection(int index) override {
    if (index == 0) Field().deselect();
  }
  void setSelection(int index, int start, int end) override {
    if (index == 0) Field().setSelection(start, end - start);
  }
  int cursorPosition() const override { return Field().cursorPosition(); }
  void setCursorPosition(int position) override { Field().setCursorPosition(position); }
  QString text(int start, int end) const override { return Field().text().mid(start, end - start); }
  int characterCount() const override { return int(Field().text().size()); }
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                           int* end) const override {
    return Piece(PieceSide::Before, offset, boundary, start, end);
  }
  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                       int* end) const override {
    return Piece(PieceSide::At, offset, boundary, start, end);
  }
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                          int* end) const override {
    return Piece(PieceSide::After, offset, boundary, start, end);
  }
  // Measured from the caret, the one place in the text whose rectangle a line edit tells.
  QRect characterRect(int offset) const override {
    const QString shown = Field().text();
    if (offset < 0 || offset >= shown.size()) return {};
    const QFontMetrics metrics(Field().font());
    const QRect caret = Field().inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const int caretAt = Field().cursorPosition();
    const int x = offset >= caretAt
                      ? caret.x() + metrics.horizontalAdvance(shown.mid(caretAt, offset - caretAt))
                      : caret.x() - metrics.horizontalAdvance(shown.mid(offset, caretAt - offset));
    const QRect character(x, caret.y(), metrics.horizontalAdvance(shown.mid(offset, 1)),
                          caret.height());
    return character.translated(Field().mapToGlobal(QPoint(0, 0)));
  }
  int offsetAtPoint(const QPoint& point) const override {
    return Field().cursorPositionAt(Field().mapFromGlobal(point));
  }
  void scrollToSubstring(int start, int /*end*/) override { Field().setCursorPosition(start); }
  // The field has one face and one colour throughout: one run, the whole text.
  QString attributes(int /*offset*/, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    return {};
  }

  // Editable text.
  void deleteText(int start, int end) override { replaceText(start, end, {}); }
  void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
  void replaceText(int start, int end, const QString& text) override {
    Field().setText(Field().text().replace(start, end - start, text));
  }

 private:
  QString Piece(PieceSide side, int offset, QAccessible::TextBoundaryType boundary, int* start,
                int* end) const {
    return PieceOfText(Field().text(), boundary, side, offset, Field().cursorPosition(), start,
                       end);
  }
  QLineEdit& Field() const { return *static_cast<QLineEdit*>(widget()); }
};

QAccessibleInterface* DescribeEditField(const QString& className, QObject* object) {
  if (className != QLatin1String("QLineEdit")) return nullptr;
  auto* field = qobject_cast<QLineEdit*>(object);
  return field != nullptr ? new DescribedEditField(field) : nullptr;
}

}  // namespace

void DescribeEditFieldsForScreenReaders() { QAccessible::installFactory(DescribeEditField); }

// SPDX-License-Identifier: MIT
#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPoint>
#include <QString>
#include <QWidget>

// Real user input for the tests, as the platform delivers it.
namespace input {

// Types each character of `text` as one key press, Chinese characters included.
void Type(QWidget* widget, const QString& text);

// Commits `text` through an input method, the way Chinese text usually arrives.
void Commit(QWidget* widget, const QString& text);
// Shows an input method's composition, not yet committed; an empty one ends it, cancelled.
void Compose(QWidget* widget, const QString& composition);

// The middle of the box's arrow button, in the box's coordinates.
QPoint ArrowButton(QComboBox* box);

// Drops the box's list down with a click on its arrow button.
void Drop(QComboBox* box);

// A click at `where` in `widget` while the box's list is dropped down. The dropped list holds
// the mouse, so the click reaches the list first, outside its area.
void ClickWhileDropped(QComboBox* box, QWidget* widget, QPoint where);

// Drops the box's list down with the mouse and returns the dropped list's height.
int DropDownHeight(QComboBox* box);

// Drops the box's list down and clicks its item at `row`.
void ClickItem(QComboBox* box, int row);

// In the dropped list, presses the mouse on the item at `row`, moves far off the list and
// releases there: no pick, and the list stays dropped.
void ReleaseOffTheList(QComboBox* box, int row);

// Opens the edit field's menu as a right click does; null when no menu opened.
QMenu* OpenMenu(QLineEdit* edit);

// Opens the edit field's menu as a right click does and chooses, with the keyboard, the item
// that reads `source` in Qt's own (untranslated) words, such as "&Paste".
void ChooseFromMenu(QLineEdit* edit, const char* source);

}  // namespace input

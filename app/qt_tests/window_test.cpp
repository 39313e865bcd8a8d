// SPDX-License-Identifier: MIT
// The main window on Qt: the county prompt selected at start, the faces the controls are drawn in,
// the language of the edit fields' menu, and a code box that takes no typing.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>
#include <QWindow>
#include <functional>

#include "input.h"
#include "vcl/qt/widgets.h"
#include "window.h"

namespace {

using vcl::qt::WidgetOf;

// Under a dark desktop theme, which ctest's TextsReadInADarkTheme gives it: GTK's Adwaita dark,
// through Qt's GTK theme.
TEST_F(WindowTest, EveryTextReadsInADarkTheme) {
  if (qEnvironmentVariableIsEmpty("QUELVAR_DARK_THEME"))
    GTEST_SKIP() << "runs under a dark theme, as ctest's TextsReadInADarkTheme";
  ASSERT_LT(QApplication::palette().color(QPalette::Window).lightnessF(), 0.5)
      << "the theme did not make the window dark";
  ExpectEveryTextReadable(form);
}

TEST_F(WindowTest, SelectsTheCountyPromptAtStart) {
  EXPECT_EQ(WidgetOf(*form.ComboBox1).lineEdit()->selectedText(), "請選擇縣市");
}

TEST_F(WindowTest, ControlsUseTheirFaces) {
  for (const auto& [family, package] : {std::pair{"DejaVu Sans", "fonts-dejavu-core"},
                                        std::pair{"AR PL UMing TW", "fonts-arphic-uming"},
                                        std::pair{"Liberation Serif", "fonts-liberation"}})
    ASSERT_TRUE(QFontDatabase::hasFamily(family))
        << family << " is not installed (" << package << ")";
  const std::pair<QWidget*, QString> faces[] = {{&WidgetOf(form), "DejaVu Sans"},
                                                {&WidgetOf(*form.ComboBox1), "DejaVu Sans"},
                                                {&WidgetOf(*form.ComboBox2), "DejaVu Sans"},
                                                {&WidgetOf(*form.Edit1), "DejaVu Sans"},
                                                {&WidgetOf(*form.Button1), "AR PL UMing TW"},
                                                {&WidgetOf(*form.Button2), "DejaVu Sans"},
                                                {&WidgetOf(*form.Label1), "Liberation Serif"}};
  for (const auto& [control, family] : faces)
    EXPECT_EQ(QFontInfo(control->font()).family(), family) << control->objectName().toStdString();
}

// However the menu is opened, first: Qt's texts are loaded when a menu first needs them.
TEST_F(WindowTest, EditFieldMenuSpeaksTheWindowsLanguage) {
  // The menu key, as the platform reports it to the window: a request for the focus's menu.
  const auto menuKey = [window = WidgetOf(form).windowHandle()] {
    QContextMenuEvent request(QContextMenuEvent::Keyboard, {}, {});
    QApplication::sendEvent(window, &request);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
  };
  const auto shiftF10 = [] {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10, Qt::ShiftModifier);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
  };
  const struct {
    const char* way;
    QWidget* focus;
    std::function<QMenu*()> open;
  } ways[] = {
      {"a right click into the county box", &WidgetOf(*form.ComboBox1),
       [this] { return input::OpenMenu(WidgetOf(*form.ComboBox1).lineEdit()); }},
      {"the menu key in the county box", &WidgetOf(*form.ComboBox1), menuKey},
      {"the menu key in the code box", &WidgetOf(*form.Edit1), menuKey},
      {"Shift+F10 in the town box", &WidgetOf(*form.ComboBox2), shiftF10},
      {"Shift+F10 in the code box", &WidgetOf(*form.Edit1), shiftF10},
  };
  for (const auto& [way, focus, open] : ways) {
    SCOPED_TRACE(way);
    for (QTranslator* texts : qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly)) {
      QCoreApplication::removeTranslator(texts);
      delete texts;
    }
    focus->setFocus();
    QMenu* menu = open();
    ASSERT_NE(menu, nullptr) << "no menu opened";
    // A translated item keeps only its accelerator in Latin letters, as in "貼上(&P)".
    static const QRegularExpression latin("[A-Za-z]");
    for (const QAction* action : menu->actions()) {
      const QString text =
          action->text().section('\t', 0, 0).remove(QRegularExpression(R"(\(&.\))"));
      EXPECT_FALSE(text.contains(latin))
          << text.toStdString()
          << ": Qt's Traditional Chinese texts (qt6-translations-l10n) missing?";
    }
    menu->close();
  }
}

TEST_F(WindowTest, CodeBoxTakesNoTypingButCopies) {
  input::ClickItem(&WidgetOf(*form.ComboBox1), 0);
  input::ClickItem(&WidgetOf(*form.ComboBox2), 2);
  QTest::mouseClick(&WidgetOf(*form.Button1), Qt::LeftButton);
  WidgetOf(*form.ComboBox2).setFocus();
  QTest::keyClick(&WidgetOf(*form.ComboBox2), Qt::Key_Tab);
  ASSERT_TRUE(WidgetOf(*form.Edit1).hasFocus());
  EXPECT_EQ(WidgetOf(*form.Edit1).selectedText(), "104");
  input::Type(&WidgetOf(*form.Edit1), "9");
  QTest::keyClick(&WidgetOf(*form.Edit1), Qt::Key_Backspace);
  QTest::keyClick(&WidgetOf(*form.Edit1), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(form.Edit1->Text(), "104");
  EXPECT_EQ(QApplication::clipboard()->text(), "104");
}

// Orca 43 reads each selection event, of whichever field, and takes an edit field that once had the
// focus for focused still, following its caret. Screen readers are told of neither the selection a
// field takes or drops with the focus nor a new text in a box the user is not in.
TEST_F(WindowTest, ScreenReadersAreNotToldWhatOrca43WouldReadAmiss) {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
  GTEST_SKIP() << "Qt " QT_VERSION_STR " sends no accessibility events on the offscreen platform";
#endif
  static std::vector<QAccessible::Event> told;
  static const QObject* watched = nullptr;
  QComboBox& county = WidgetOf(*form.ComboBox1);
  QComboBox& townBox = WidgetOf(*form.ComboBox2);
  QLineEdit& town = *townBox.lineEdit();
  QLineEdit& code = WidgetOf(*form.Edit1);
  const struct {
    const char* what;
    std::vector<std::pair<QWidget*, Qt::Key>> before;
    std::pair<QWidget*, Qt::Key> key;
    QLineEdit& field;
    bool selectedAfter;
  } cases[] = {
      {"Tab into the town box", {}, {&county, Qt::Key_Tab}, town, true},
      {"Tab into the code box", {{&county, Qt::Key_Tab}}, {&townBox, Qt::Key_Tab}, code, true},
      {"Tab out of the code box",
       {{&county, Qt::Key_Tab}, {&townBox, Qt::Key_Tab}},
       {&code, Qt::Key_Tab},
       code,
       false},
      {"a county pick changes the town box's text",
       {{&county, Qt::Key_Down},
        {&county, Qt::Key_Tab},
        {&townBox, Qt::Key_Down},
        {&townBox, Qt::Key_Backtab}},
       {&county, Qt::Key_Down},
       town,
       false},
  };
  for (const auto& [what, before, key, field, selectedAfter] : cases) {
    SCOPED_TRACE(what);
    county.setFocus();
    for (const auto& [widget, pressed] : before) QTest::keyClick(widget, pressed);
    const QString text = field.text();
    told.clear();
    watched = &field;
    // The focus itself is told: it has them read the field.
    QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
      if (event->object() == watched && event->type() != QAccessible::Focus)
        told.push_back(event->type());
    });
    QTest::keyClick(key.first, key.second);
    QCoreApplication::sendPostedEvents();
    QAccessible::installUpdateHandler(nullptr);
    EXPECT_EQ(told, std::vector<QAccessible::Event>{});
    EXPECT_EQ(field.hasSelectedText(), selectedAfter);
    EXPECT_EQ(field.text() != text, key.second == Qt::Key_Down);
  }
}

}  // namespace

// SPDX-License-Identifier: MIT
// The main window driven by real input: typical runs of choosing a county and a town, the keys
// that must do nothing, and a failure inside a handler.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>
#include <cmath>

#include "input.h"
#include "vcl/qt/widgets.h"
#include "window.h"

namespace {

using vcl::qt::WidgetOf;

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

TEST_F(WindowTest, EditFieldMenuSpeaksTheWindowsLanguage) {
  QMenu* menu = input::OpenMenu(WidgetOf(*form.ComboBox1).lineEdit());
  ASSERT_NE(menu, nullptr);
  // A translated item keeps only its accelerator in Latin letters, as in "貼上(&P)".
  static const QRegularExpression latin("[A-Za-z]");
  for (const QAction* action : menu->actions()) {
    const QString text = action->text().section('\t', 0, 0).remove(QRegularExpression(R"(\(&.\))"));
    EXPECT_FALSE(text.contains(latin))
        << text.toStdString()
        << ": Qt's Traditional Chinese texts (qt6-translations-l10n) missing?";
  }
  menu->close();
}

TEST_F(WindowTest, ConfirmAnnouncesTheCodeAndKeepsTheFocus) {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
  GTEST_SKIP() << "Qt " << QT_VERSION_STR << " has no accessibility announcements (since 6.8)";
#else
  static std::vector<std::pair<QObject*, QString> > announced;
  announced.clear();
  QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
    if (event->type() == QAccessible::Announcement)
      announced.emplace_back(event->object(),
                             static_cast<QAccessibleAnnouncementEvent*>(event)->message());
  });
  input::ClickItem(&WidgetOf(*form.ComboBox1), 0);
  input::ClickItem(&WidgetOf(*form.ComboBox2), 2);
  WidgetOf(*form.Button1).setFocus();
  QTest::keyClick(&WidgetOf(*form.Button1), Qt::Key_Return);
  QTest::keyClick(&WidgetOf(*form.Button1), Qt::Key_Return);
  QAccessible::installUpdateHandler(nullptr);
  const std::pair<QObject*, QString> code{&WidgetOf(*form.Edit1), "104"};
  EXPECT_EQ(announced, (std::vector{code, code}));
  EXPECT_TRUE(WidgetOf(*form.Button1).hasFocus());
#endif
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

}  // namespace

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
#include "window.h"

namespace {

TEST_F(WindowTest, HasTheDescribedCaptionsAndSelectsTheCountyPrompt) {
  EXPECT_EQ(form.windowTitle(), "Quelvar v1.0");
  EXPECT_EQ(form.Button1->text(), "確定");
  EXPECT_EQ(form.Button2->text(), "結束");
  EXPECT_EQ(form.Label1->text(), "This is only for R.O.C. ");
  EXPECT_TRUE(form.Edit1->isReadOnly());
  EXPECT_EQ(form.ComboBox1->lineEdit()->selectedText(), "請選擇縣市");
}

TEST_F(WindowTest, HasTheDescribedPlaceSizeAndBorder) {
  // The place is in screen pixels whatever Qt's scale; where the scale is fractional, the nearest
  // place Qt can reach (the suite runs this at a scale of 1 and of 1.5).
  const qreal ratio = form.devicePixelRatioF();
  EXPECT_LT(std::abs(form.pos().x() * ratio - 325), ratio) << "at scale " << ratio;
  EXPECT_LT(std::abs(form.pos().y() * ratio - 143), ratio) << "at scale " << ratio;
  ASSERT_EQ(QFontMetrics(form.font()).height(), 13)
      << "the form's face measures another text height, so the window is scaled";
  EXPECT_EQ(form.size(), QSize(221, 76));
  EXPECT_EQ(form.minimumSize(), form.maximumSize());
  const Qt::WindowFlags flags = form.windowFlags();
  EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_EQ(form.ComboBox1->geometry(), QRect(5, 5, 100, 24));
  EXPECT_EQ(form.ComboBox2->geometry(), QRect(117, 5, 100, 24));
  EXPECT_EQ(form.Edit1->geometry(), QRect(5, 36, 100, 24));
  EXPECT_EQ(form.Button1->geometry(), QRect(117, 36, 44, 24));
  EXPECT_EQ(form.Button2->geometry(), QRect(168, 36, 44, 24));
  EXPECT_EQ(form.Label1->geometry(), QRect(128, 63, 85, 11));
}

TEST_F(WindowTest, ControlsUseTheirFaces) {
  for (const auto& [family, package] : {std::pair{"DejaVu Sans", "fonts-dejavu-core"},
                                        std::pair{"AR PL UMing TW", "fonts-arphic-uming"},
                                        std::pair{"Liberation Serif", "fonts-liberation"}})
    ASSERT_TRUE(QFontDatabase::hasFamily(family))
        << family << " is not installed (" << package << ")";
  ASSERT_EQ(QFontMetrics(form.font()).height(), 13) << "the window is scaled to its text height";
  struct Face {
    QWidget* control;
    QString family;
    int pixels;
  };
  for (const Face& face :
       {Face{&form, "DejaVu Sans", 11}, Face{form.ComboBox1, "DejaVu Sans", 13},
        Face{form.ComboBox2, "DejaVu Sans", 13}, Face{form.Edit1, "DejaVu Sans", 13},
        Face{form.Button1, "AR PL UMing TW", 12}, Face{form.Button2, "DejaVu Sans", 11},
        Face{form.Label1, "Liberation Serif", 9}}) {
    const QFontInfo info(face.control->font());
    EXPECT_EQ(info.family(), face.family) << face.control->objectName().toStdString();
    EXPECT_EQ(info.pixelSize(), face.pixels) << face.control->objectName().toStdString();
  }
  EXPECT_TRUE(form.Label1->font().underline());
  EXPECT_EQ(form.Label1->palette().color(QPalette::WindowText), QColor(0, 0, 128));
}

TEST_F(WindowTest, ScreenReadersFindTheControlsByName) {
  const auto name = [](QWidget* w) {
    return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
  };
  const auto description = [](QWidget* w) {
    return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Description);
  };
  EXPECT_EQ(name(form.Edit1), "郵遞區號");
  EXPECT_EQ(name(form.Button1), "確定");
  EXPECT_EQ(name(form.Button2), "結束");
  EXPECT_EQ(name(form.Label1), "This is only for R.O.C. ");
  EXPECT_EQ(description(form.ComboBox1), "縣市");
  EXPECT_EQ(description(form.ComboBox2), "鄉鎮市區");
}

TEST_F(WindowTest, EditFieldMenuSpeaksTheWindowsLanguage) {
  QMenu* menu = input::OpenMenu(form.ComboBox1->lineEdit());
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
  input::ClickItem(form.ComboBox1, 0);
  input::ClickItem(form.ComboBox2, 2);
  form.Button1->setFocus();
  QTest::keyClick(form.Button1, Qt::Key_Return);
  QTest::keyClick(form.Button1, Qt::Key_Return);
  QAccessible::installUpdateHandler(nullptr);
  const std::pair<QObject*, QString> code{form.Edit1, "104"};
  EXPECT_EQ(announced, (std::vector{code, code}));
  EXPECT_TRUE(form.Button1->hasFocus());
#endif
}

TEST_F(WindowTest, CodeBoxTakesNoTypingButCopies) {
  input::ClickItem(form.ComboBox1, 0);
  input::ClickItem(form.ComboBox2, 2);
  QTest::mouseClick(form.Button1, Qt::LeftButton);
  form.ComboBox2->setFocus();
  QTest::keyClick(form.ComboBox2, Qt::Key_Tab);
  ASSERT_TRUE(form.Edit1->hasFocus());
  EXPECT_EQ(form.Edit1->selectedText(), "104");
  input::Type(form.Edit1, "9");
  QTest::keyClick(form.Edit1, Qt::Key_Backspace);
  QTest::keyClick(form.Edit1, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(form.Edit1->Text(), "104");
  EXPECT_EQ(QApplication::clipboard()->text(), "104");
}

}  // namespace

// SPDX-License-Identifier: MIT
// The window's title bar where the compositor leaves it to the window, as weston's desktop shell
// and GNOME's do, read from weston's own screenshots: ctest's TitleBarUnderWeston, and
// TitleBarUnderWestonInADarkTheme.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWidget>
#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "vcl/qt/widgets.h"
#include "vcl/readable_color.h"
#include "window.h"

namespace {

using vcl::qt::WidgetOf;

// The whole screen as the compositor shows it.
QImage Screenshot() {
  const QTemporaryDir folder;
  QProcess shooter;
  shooter.setWorkingDirectory(folder.path());
  shooter.start(QStringLiteral("weston-screenshooter"), {});
  if (!shooter.waitForFinished() || shooter.exitCode() != 0) return {};
  const QStringList shots = QDir(folder.path()).entryList({QStringLiteral("*.png")});
  return shots.isEmpty() ? QImage() : QImage(folder.filePath(shots.first()));
}

// The colour most pixels of `part` of the screen show, what is behind its ink.
QRgb BackgroundOf(const QImage& screen, const QRect& part) {
  std::map<QRgb, int> counts;
  for (int y = part.top(); y <= part.bottom(); ++y)
    for (int x = part.left(); x <= part.right(); ++x) ++counts[screen.pixel(x, y)];
  return std::ranges::max_element(counts, {}, [](const auto& count) { return count.second; })
      ->first;
}

// What of the screen is not the desktop's background, the colour most of it shows.
QRect Drawn(const QImage& screen) {
  const QRgb background = BackgroundOf(screen, screen.rect());
  QRect drawn;
  for (int y = 0; y < screen.height(); ++y)
    for (int x = 0; x < screen.width(); ++x)
      if (screen.pixel(x, y) != background) drawn |= QRect(x, y, 1, 1);
  return drawn;
}

// The screen once what the compositor shows is the window alone, nothing around it, and where it
// is on the screen; a null screen, and what was last drawn, where that did not come within a
// minute.
std::pair<QImage, QRect> ScreenWithTheWindowAlone(const QWidget& window) {
  const QSize size = window.size() * int(window.devicePixelRatio());
  QImage screen;
  QRect drawn;
  const bool shown = QTest::qWaitFor(
      [&] {
        screen = Screenshot();
        drawn = Drawn(screen);
        return drawn.size() == size;
      },
      60000);
  return {shown ? screen : QImage(), drawn};
}

// The columns of `part` of the screen where anything differs from the colour its first column
// has at the top.
std::pair<int, int> InkColumns(const QImage& screen, const QRect& part) {
  const QRgb ground = screen.pixel(part.topLeft());
  int first = part.right() + 1;
  int last = part.left() - 1;
  for (int y = part.top(); y <= part.bottom(); ++y)
    for (int x = part.left(); x <= part.right(); ++x)
      if (screen.pixel(x, y) != ground) {
        first = std::min(first, x);
        last = std::max(last, x);
      }
  return {first, last};
}

TEST_F(WindowTest, TitleBarHasNoMaximiseBoxAndTheWholeCaption) {
  if (qEnvironmentVariableIsEmpty("QUELVAR_UNDER_WESTON"))
    GTEST_SKIP() << "reads weston's screenshots, as ctest's TitleBarUnderWeston";
  const QWidget& window = WidgetOf(form);
  const auto [screen, drawn] = ScreenWithTheWindowAlone(window);
  const int ratio = int(window.devicePixelRatio());
  ASSERT_FALSE(screen.isNull()) << "within 60 s, weston showed no window of the window's size "
                                << window.width() * ratio << "x" << window.height() * ratio
                                << " alone, but " << drawn.width() << "x" << drawn.height()
                                << ": a title bar or a frame of Qt's own around it?";

  // The boxes of the window's own title bar: its icon, for the system menu, minimise and close.
  std::vector<QString> boxes;
  for (const QToolButton* box : window.findChildren<QToolButton*>())
    boxes.push_back(box->accessibleName());
  static const QRegularExpression latin("[A-Za-z]");
  ASSERT_EQ(boxes.size(), 3U) << "the title bar's boxes are not the menu's, minimise and close";
  for (const QString& name : boxes)
    EXPECT_FALSE(name.contains(latin)) << name.toStdString() << ": not in the window's language";

  // The caption is whole: its ink on the screen is as wide as the caption's text, and ends before
  // the minimise box.
  const QList<QLabel*> labels = window.findChildren<QLabel*>();
  const auto found = std::ranges::find_if(
      labels, [&window](const QLabel* label) { return label->text() == window.windowTitle(); });
  ASSERT_NE(found, labels.end()) << "no whole caption shown";
  const QLabel* caption = *found;
  const QRect place(caption->mapTo(&window, QPoint(0, 0)) * ratio + drawn.topLeft(),
                    caption->size() * ratio);
  const auto [first, last] = InkColumns(screen, place);
  EXPECT_GE(last - first + 1,
            (caption->fontMetrics().horizontalAdvance(window.windowTitle()) - 2) * ratio)
      << "the caption's ink is narrower than its text: cut";
  EXPECT_LT(last, place.right()) << "the caption runs into the boxes";
}

// How far the ink of `part` of the screen stands out from what is behind it: its pixel that stands
// out most, as a contrast ratio.
double InkContrast(const QImage& screen, const QRect& part) {
  const TColor background = vcl::qt::PlainColor(QColor(BackgroundOf(screen, part)));
  double most = 1;
  for (int y = part.top(); y <= part.bottom(); ++y)
    for (int x = part.left(); x <= part.right(); ++x)
      most = std::max(
          most, vcl::ContrastRatio(vcl::qt::PlainColor(QColor(screen.pixel(x, y))), background));
  return most;
}

// A small window of one plain colour that weston activates as it shows it, placed where weston
// likes.
class OtherWindow : public QWidget {
 public:
  static constexpr QRgb kColor = 0xFFFF00FF;

  OtherWindow() {
    setWindowFlag(Qt::FramelessWindowHint);
    QPalette plain = palette();
    plain.setColor(QPalette::Window, QColor::fromRgb(kColor));
    setPalette(plain);
    setAutoFillBackground(true);
    resize(40, 40);
  }
};

bool Shows(const QImage& screen, const QRect& part, QRgb color) {
  for (int y = part.top(); y <= part.bottom(); ++y)
    for (int x = part.left(); x <= part.right(); ++x)
      if (screen.pixel(x, y) == color) return true;
  return false;
}

// The screen once `place` on it shows the widget as the program draws it then; a null screen where
// it did not within a minute.
QImage ScreenShowing(QWidget& widget, const QRect& place) {
  QImage screen;
  const bool shown = QTest::qWaitFor(
      [&] {
        screen = Screenshot();
        return !screen.isNull() &&
               screen.copy(place).convertToFormat(QImage::Format_RGB32) ==
                   widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
      },
      60000);
  return shown ? screen : QImage();
}

// Active or not, the title bar reads, and a user with several windows tells which has the
// keyboard: the active one's band differs from the others'.
TEST_F(WindowTest, TitleBarShowsWhetherTheWindowIsActive) {
  if (qEnvironmentVariableIsEmpty("QUELVAR_UNDER_WESTON"))
    GTEST_SKIP() << "reads weston's screenshots, as ctest's TitleBarUnderWeston";
  if (!qEnvironmentVariableIsEmpty("QUELVAR_DARK_THEME")) {
    ASSERT_LT(QApplication::palette().color(QPalette::Window).lightnessF(), 0.5)
        << "the theme did not make the window dark";
  }
  QWidget& window = WidgetOf(form);
  // Qt's platform may say the window is active before the application has told its widgets.
  ASSERT_TRUE(QTest::qWaitFor([&window] { return QApplication::activeWindow() == &window; }, 60000))
      << "weston did not activate the window within 60 s";
  const auto [shown, drawn] = ScreenWithTheWindowAlone(window);
  ASSERT_FALSE(shown.isNull()) << "weston did not show the window alone within 60 s";
  const int ratio = int(window.devicePixelRatio());
  const auto onScreen = [&window, ratio, at = drawn.topLeft()](const QWidget& part) {
    return QRect(part.mapTo(&window, QPoint(0, 0)) * ratio + at, part.size() * ratio);
  };
  const QList<QLabel*> labels = window.findChildren<QLabel*>();
  const auto caption = std::ranges::find_if(
      labels, [&window](const QLabel* label) { return label->text() == window.windowTitle(); });
  ASSERT_NE(caption, labels.end()) << "no whole caption shown";
  QWidget& bar = *(*caption)->parentWidget();
  const QRect band = onScreen(bar);
  std::vector<std::pair<const char*, QRect>> parts = {{"the caption", onScreen(**caption)}};
  for (const QToolButton* box : window.findChildren<QToolButton*>()) {
    if (box->icon().isNull()) parts.emplace_back("a box's glyph", onScreen(*box));
  }
  ASSERT_EQ(parts.size(), 3U) << "not the caption, the minimise box and the close box";
  const QImage active = ScreenShowing(bar, band);
  ASSERT_FALSE(active.isNull()) << "weston did not show the active title bar within 60 s";

  // Weston places the other window where it likes; over the title bar, it would hide it.
  QImage inactive;
  for (int tries = 0; tries < 10 && inactive.isNull(); ++tries) {
    OtherWindow other;
    other.show();
    ASSERT_TRUE(
        QTest::qWaitFor([&window] { return QApplication::activeWindow() != &window; }, 60000))
        << "weston did not activate another window within 60 s";
    QImage screen;
    ASSERT_TRUE(QTest::qWaitFor(
        [&screen] {
          screen = Screenshot();
          return !screen.isNull() && Shows(screen, screen.rect(), OtherWindow::kColor);
        },
        60000))
        << "weston did not show the other window within 60 s";
    if (Shows(screen, band, OtherWindow::kColor)) continue;
    inactive = ScreenShowing(bar, band);
    ASSERT_FALSE(inactive.isNull()) << "weston did not show the inactive title bar within 60 s";
  }
  ASSERT_FALSE(inactive.isNull()) << "weston placed each other window over the title bar";

  EXPECT_NE(BackgroundOf(active, band), BackgroundOf(inactive, band))
      << "the title bar's band is drawn alike, active and inactive";
  for (const auto& [state, screen] : {std::pair{"active", active}, std::pair{"inactive", inactive}})
    for (const auto& [what, place] : parts)
      EXPECT_GE(InkContrast(screen, place), vcl::kReadableContrast) << what << ", " << state;
}

}  // namespace

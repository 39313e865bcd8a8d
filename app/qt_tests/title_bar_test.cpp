// SPDX-License-Identifier: MIT
// The window's title bar where the compositor leaves it to the window, as weston's desktop shell
// and GNOME's do, read from weston's own screenshot: ctest's TitleBarUnderWeston.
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
#include <utility>
#include <vector>

#include "vcl/qt/widgets.h"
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

// What of the screen is not the desktop's background, whose colour its corner shows.
QRect Drawn(const QImage& screen) {
  const QRgb background = screen.pixel(0, 0);
  QRect drawn;
  for (int y = 0; y < screen.height(); ++y)
    for (int x = 0; x < screen.width(); ++x)
      if (screen.pixel(x, y) != background) drawn |= QRect(x, y, 1, 1);
  return drawn;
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
  // Each screenshot is a frame the compositor made; the window is on the screen once two of them
  // show it alike.
  QImage screen;
  QRect drawn;
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        const QImage before = screen;
        screen = Screenshot();
        drawn = Drawn(screen);
        return !drawn.isEmpty() && screen == before;
      },
      10000))
      << "weston showed no window";
  const int ratio = int(window.devicePixelRatio());
  EXPECT_EQ(std::pair(drawn.width(), drawn.height()),
            std::pair(window.width() * ratio, window.height() * ratio))
      << "something around the window: a title bar or a frame of Qt's own";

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

}  // namespace

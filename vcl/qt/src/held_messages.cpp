// SPDX-License-Identifier: MIT
#include "held_messages.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

std::vector<std::pair<QtMsgType, QString>> heldMessages;
QtMessageHandler qtMessageHandler = nullptr;

// Why no platform started, in one line. A platform that was found but could not start had no
// display to connect to; any other cause is told in Qt's own words.
QString StartFailure(const QString& fatal) {
  const auto foundButNotStarted = [](const auto& held) {
    return held.second.contains("even though it was found");
  };
  if (std::ranges::any_of(heldMessages, foundButNotStarted))
    return "there is no display to show the window on";
  const QString reason = heldMessages.empty() ? fatal : heldMessages.front().second;
  return reason.section('\n', 0, 0);
}

void HoldMessage(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message) {
  if (type != QtFatalMsg) {
    heldMessages.emplace_back(type, message);
    return;
  }
  const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
  std::fprintf(stderr, "%s: %s\n", qPrintable(program), qPrintable(StartFailure(message)));
  std::_Exit(1);
}

}  // namespace

void HoldQtMessages() { qtMessageHandler = qInstallMessageHandler(HoldMessage); }

void PassHeldQtMessages() {
  qInstallMessageHandler(qtMessageHandler);
  for (const auto& [type, message] : std::exchange(heldMessages, {}))
    qt_message_output(type, QMessageLogContext(), message);
}

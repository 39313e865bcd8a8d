// SPDX-License-Identifier: MIT
#pragma once

class QString;
class QWidget;

// Tells screen readers a message as a notification of the window, which nothing on the screen
// shows. Qt 6.4 has no announcements, and Orca 43 says nothing of a change of a widget without the
// focus; a notification that appears it reads, whatever has the focus.
void TellAsNotification(QWidget& window, const QString& message);

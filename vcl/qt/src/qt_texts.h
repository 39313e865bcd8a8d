// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

// Has Qt's own texts (the edit fields' menu, the buttons of message boxes) read in the language of
// the widget's window, whatever the desktop's, from now on. Loaded when first needed rather than
// with the window, which then starts as fast as an empty one. Without Qt's translations at hand
// the texts stay in English.
void UseQtTextsOf(const QWidget& widget);

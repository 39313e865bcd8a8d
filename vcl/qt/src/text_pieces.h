// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessible>
#include <QString>

// Which piece of a text a screen reader asks for, from the piece at an offset.
enum class PieceSide { Before, At, After };

// The character, word, sentence or line of a one-line text at, before or after an offset, with
// its start and end; an empty text where there is none. Offset -1 stands for the text's end and
// -2 for the caret; an offset outside the text sets the start and the end to -1. Qt 6.4's own
// answer loops for good on some offsets (a word at the start of a Chinese text, at the end of a
// Latin one), and the program with it.
QString PieceOfText(const QString& text, QAccessible::TextBoundaryType boundary, PieceSide side,
                    int offset, int caret, int* start, int* end);
